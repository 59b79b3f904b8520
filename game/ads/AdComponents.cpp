/*
 * Maps the ad screen's scene names to makers; of these components only the ad controller is handed
 * the game services.
 */
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/GameServices.hpp"
#include "game/ads/AdController.hpp"
#include "game/ads/ChestController.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseAdPoster.hpp"

namespace game {

void RegisterAdComponents(engine::ComponentFactory& factory, const GameServices& services) {
    factory.Register<HouseAdCard>("HouseAdCard");
    // Its constructor needs an argument, so it gets a maker of its own, which holds a reference.
    factory.Register("AdController",
                     [&services] { return std::make_unique<AdController>(services); });
    factory.Register<ChestController>("ChestController");
    factory.Register<HouseAdPoster>("HouseAdPoster");
}

}  // namespace game
