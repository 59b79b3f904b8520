#pragma once
// What the game's components get from outside the engine, handed to each one as it is
// made (no globals): the ad SDK and the ad network's identifiers.
#include "game/ads/AdIdentifiers.hpp"

namespace game {

class AdSdk;

struct GameServices {
    AdSdk& ads;
    AdIdentifiers adIds;
};

}  // namespace game
