#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CameraShake.hpp"

namespace game {

void RegisterPlayerComponents(engine::ComponentFactory& factory) {
    factory.Register<CameraFollow>("CameraFollow");
    factory.Register<CameraShake>("CameraShake");
}

}  // namespace game
