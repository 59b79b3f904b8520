/*
 * Ties two component types to their names in the given factory, so that one call registers both of
 * them.
 */
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/platform/AchievementToast.hpp"
#include "game/platform/OnScreenJoystick.hpp"

namespace game {

void RegisterPlatformComponents(engine::ComponentFactory& factory) {
    factory.Register<OnScreenJoystick>("OnScreenJoystick");
    factory.Register<AchievementToast>("AchievementToast");
}

}  // namespace game
