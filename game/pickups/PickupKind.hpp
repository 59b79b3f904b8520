#pragma once
// What sets one kind of pickup apart: the name levels give its component, the field
// holding its effect, its sound and the pair of shared counts it raises.
#include <array>

#include "game/state/RunState.hpp"

namespace game {

struct PickupKind {
    const char* component;    // "Coin"
    const char* effectField;  // "coinPS"
    const char* sound;        // "CoinSound"
    int RunState::*gathered;  // this attempt's count of the kind
    int RunState::*total;     // the player's total of the kind
};

// Coin, diamond and heart.
const std::array<PickupKind, 3>& PickupKinds();

}  // namespace game
