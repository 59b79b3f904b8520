#pragma once
// A short vibration for what the player should feel (a stomp, a heart lost, a death),
// asked of the device while "Vibration" holds 1 or has never been stored: the settings
// screen shows a missing key as on.

namespace engine {
class Scene;
class PreferenceStore;
}  // namespace engine

namespace game {

bool VibrationOn(const engine::PreferenceStore& store);

void Buzz(engine::Scene& scene);

}  // namespace game
