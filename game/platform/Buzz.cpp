#include "game/platform/Buzz.hpp"

#include "engine/device/Platform.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

bool VibrationOn(const engine::PreferenceStore& store) {
    return OneOrMissing(store, keys::kVibration);
}

void Buzz(engine::Scene& scene) {
    engine::EngineServices& services = scene.services();
    if (VibrationOn(services.store)) services.platform.ShortBuzz();
}

}  // namespace game
