#pragma once
// The two conditions callers check before playing a sound; the sound registry itself
// never looks at the settings. Both rest on the rule of every two-valued setting: the
// first value is 1 or a missing key.

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace game {

// True while `key` holds 1 or has never been stored: a two-valued setting's first value,
// which the settings screen shows for a missing key.
bool OneOrMissing(const engine::PreferenceStore& store, const char* key);

// Effects (pickups, the player's death and heart respawn, enemies' deaths) play while
// "GameSound" holds 1 or has never been stored: the settings screen shows a missing key
// as on, so a missing key must sound as on too.
bool SoundEffectsOn(const engine::PreferenceStore& store);

// The level music plays while "GameMusic" holds 1 or has never been stored.
bool MusicOn(const engine::PreferenceStore& store);

}  // namespace game
