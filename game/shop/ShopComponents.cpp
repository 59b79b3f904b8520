/*
 * Registers the shop's component types with the factory; counters and steps share one class each
 * and differ only by the table row handed to their constructor.
 */
#include <memory>

#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/shop/PriceShake.hpp"
#include "game/shop/SceneStep.hpp"
#include "game/shop/ShopCounter.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

const ShopCounter::Kind kCounters[] = {
    {"ShopCoins", keys::kTotalCoins},
    {"ShopDiamonds", keys::kTotalDiamonds},
    {"ShopHearts", keys::kTotalHearts},
};

const SceneStep::Kind kSteps[] = {
    {"NextShop", "Next", +1},
    {"PreviousShop", "Back", -1},
};

}  // namespace

void RegisterShopComponents(engine::ComponentFactory& factory) {
    factory.Register<ShopManager>("ShopManager");
    factory.Register<PriceShake>("PriceShake");
    for (const ShopCounter::Kind& kind : kCounters) {
        // The lambda and the counter it makes both keep a reference to the table row, so the
        // tables must outlive them; namespace scope gives them that.
        factory.Register(kind.component, [&kind] { return std::make_unique<ShopCounter>(kind); });
    }
    for (const SceneStep::Kind& kind : kSteps) {
        factory.Register(kind.component, [&kind] { return std::make_unique<SceneStep>(kind); });
    }
}

}  // namespace game
