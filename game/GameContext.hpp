#pragma once
// What the game's components get from outside the engine, handed to each one as it is
// made (no globals): the ad SDK and the ad network's identifiers, the game-services
// package and its identifiers, and the run's shared state.
#include "game/ads/AdIdentifiers.hpp"
#include "game/services/ServicesIdentifiers.hpp"

namespace game {

class AdSdk;
class GameServicesPackage;
struct RunState;

struct GameContext {
    AdSdk& ads;
    AdIdentifiers adIds;
    GameServicesPackage& package;
    ServicesIdentifiers servicesIds;
    RunState& run;
};

}  // namespace game
