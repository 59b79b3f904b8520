#include "game/GameSetup.hpp"

#include "engine/runtime/EngineComponents.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/GameServices.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

std::vector<std::string> PhysicsLayers() {
    return {"Default", "Ground", "Dirt", "Player", "Enemy", "Pickup", "Trigger", "Effect"};
}

void RegisterGameComponents(engine::ComponentFactory& factory, const GameServices& services) {
    engine::RegisterEngineComponents(factory);
    RegisterSoundComponents(factory);
    RegisterPlayerComponents(factory);
    RegisterPickupComponents(factory);
    RegisterActorComponents(factory);
    RegisterMenuComponents(factory, services);
    RegisterAdComponents(factory);
    RegisterPlatformComponents(factory);
}

}  // namespace game

namespace game {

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
            {"sparkle", sparkles}};
}

}  // namespace game
