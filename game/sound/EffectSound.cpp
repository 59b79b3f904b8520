/*
 * Checks the stored setting on each call, before the registry lookup, so a muted effect raises no
 * missing-name warning.
 */
#include "game/sound/EffectSound.hpp"

#include "engine/scene/Scene.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

void PlayEffectSound(engine::Scene& scene, const std::string& name) {
    if (SoundEffectsOn(scene.services().store)) AudioManager::PlayIn(scene, name);
}

}  // namespace game
