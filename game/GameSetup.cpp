#include "game/GameSetup.hpp"

namespace game {

std::vector<std::string> PhysicsLayers() {
    return {"Default", "Ground", "Dirt", "Player", "Enemy", "Pickup", "Trigger", "Effect", "Path"};
}

}  // namespace game
