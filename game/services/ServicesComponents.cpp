/*
 * Registers the two components whose constructors need the game services. The lambdas capture
 * `services` by reference, so it must outlive every creation through the factory.
 */
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/services/AchievementsPanel.hpp"
#include "game/services/Services.hpp"

namespace game {

void RegisterServicesComponents(engine::ComponentFactory& factory, const GameServices& services) {
    factory.Register("Services", [&services] { return std::make_unique<Services>(services); });
    factory.Register("AchievementsPanel",
                     [&services] { return std::make_unique<AchievementsPanel>(services); });
}

}  // namespace game
