/*
 * Answers whether effects and music may sound, passing each setting's key to one shared rule.
 */
#include "game/state/SoundConditions.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

bool OneOrMissing(const engine::PreferenceStore& store, const char* key) {
    // A missing key is settled before any value is read; a stored 0 or 2 gives false.
    return !store.HasKey(key) || store.GetInt(key) == 1;
}

bool SoundEffectsOn(const engine::PreferenceStore& store) {
    return OneOrMissing(store, keys::kGameSound);
}

bool MusicOn(const engine::PreferenceStore& store) {
    return OneOrMissing(store, keys::kGameMusic);
}

}  // namespace game
