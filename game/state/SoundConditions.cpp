#include "game/state/SoundConditions.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {
bool OnOrMissing(const engine::PreferenceStore& store, const char* key) {
    return !store.HasKey(key) || store.GetInt(key) == 1;
}
}  // namespace

bool SoundEffectsOn(const engine::PreferenceStore& store) {
    return OnOrMissing(store, keys::kGameSound);
}

bool MusicOn(const engine::PreferenceStore& store) {
    return OnOrMissing(store, keys::kGameMusic);
}

}  // namespace game
