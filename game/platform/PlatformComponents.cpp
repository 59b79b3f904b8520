#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/platform/OnScreenJoystick.hpp"

namespace game {

void RegisterPlatformComponents(engine::ComponentFactory& factory) {
    factory.Register<OnScreenJoystick>("OnScreenJoystick");
}

}  // namespace game
