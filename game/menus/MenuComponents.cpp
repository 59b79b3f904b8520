#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/GameServices.hpp"
#include "game/menus/PlayerDeath.hpp"

namespace game {

void RegisterMenuComponents(engine::ComponentFactory& factory, const GameServices& services) {
    factory.Register("PlayerDeath", [&services] { return std::make_unique<PlayerDeath>(services); });
}

}  // namespace game
