#include "game/GameSetup.hpp"

#include "game/player/CharacterController.hpp"

namespace game {

std::vector<std::string> PhysicsLayers() {
    return {"Default", "Ground", "Dirt", "Player", "Enemy", "Pickup", "Trigger", "Effect", "Path"};
}

nlohmann::json SharedStateJson() {
    using C = CharacterController;
    nlohmann::json sparkles = nlohmann::json::array();
    for (bool on : C::sparkle) sparkles.push_back(on);
    return {{"characterType", C::characterType},
            {"level", C::level},
            {"totalCoins", C::totalCoins},
            {"totalDiamonds", C::totalDiamonds},
            {"totalHearts", C::totalHearts},
            {"gatheredCoins", C::gatheredCoins},
            {"gatheredDiamonds", C::gatheredDiamonds},
            {"gatheredHearts", C::gatheredHearts},
            {"gatheredSecrets", C::gatheredSecrets},
            {"sparkle", sparkles}};
}

}  // namespace game
