#pragma once
// Plays a sound effect (a pickup, the player's death, an enemy's death) through the scene's
// sound registry while the effects are switched on.
#include <string>

namespace engine {
class Scene;
}  // namespace engine

namespace game {

void PlayEffectSound(engine::Scene& scene, const std::string& name);

}  // namespace game
