#include "game/state/SoundConditions.hpp"

#include "engine/core/Services.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/Keys.hpp"

namespace game {

bool OneOrMissing(const engine::PreferenceStore& store, const char* key) {
    return !store.HasKey(key) || store.GetInt(key) == 1;
}

bool SoundEffectsOn(const engine::PreferenceStore& store) {
    return OneOrMissing(store, keys::kGameSound);
}

void PlayEffectSound(engine::Scene& scene, const std::string& name) {
    if (SoundEffectsOn(scene.services().store)) AudioManager::PlayIn(scene, name);
}

bool MusicOn(const engine::PreferenceStore& store) {
    return OneOrMissing(store, keys::kGameMusic);
}

}  // namespace game
