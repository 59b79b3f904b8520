#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseAdPoster.hpp"

namespace game {

void RegisterAdComponents(engine::ComponentFactory& factory) {
    factory.Register<HouseAdCard>("HouseAdCard");
    factory.Register<HouseAdPoster>("HouseAdPoster");
}

}  // namespace game
