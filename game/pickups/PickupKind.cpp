#include "game/pickups/PickupKind.hpp"

namespace game {

const std::array<PickupKind, 3>& PickupKinds() {
    using C = RunState;
    static const std::array<PickupKind, 3> kinds{{
        {"Coin", "coinPS", "CoinSound", &C::gatheredCoins, &C::totalCoins},
        {"Diamond", "diamondPS", "DiamondSound", &C::gatheredDiamonds, &C::totalDiamonds},
        {"Heart", "heartPS", "HeartSound", &C::gatheredHearts, &C::totalHearts},
    }};
    return kinds;
}

}  // namespace game
