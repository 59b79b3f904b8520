#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/platform/HouseAdCard.hpp"

namespace game {

void RegisterAdComponents(engine::ComponentFactory& factory) {
    factory.Register<HouseAdCard>("HouseAdCard");
}

}  // namespace game
