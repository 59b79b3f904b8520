#include "game/player/LevelTally.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/CoinHolder.hpp"

namespace game {

// By the names levels give them: the pickups stand above the player in the game's layers.
void LevelTally::Awake() {
    coins_ = CountComponents("Coin") + CoinsHeld();
    diamonds_ = CountComponents("Diamond");
    secrets_ = CountComponents("SecretArea");
}

int LevelTally::CountComponents(const char* typeName) const {
    int count = 0;
    for (const auto& object : scene().objects()) {
        if (!object->removalPending() && object->GetComponentByName(typeName)) ++count;
    }
    return count;
}

// The coins blocks and the like still hold, at the start of the attempt.
int LevelTally::CoinsHeld() const {
    int held = 0;
    for (const auto& object : scene().objects()) {
        if (object->removalPending()) continue;
        for (const auto& component : object->components()) {
            if (const auto* holder = dynamic_cast<const CoinHolder*>(component.get()))
                held += holder->coinsHeld();
        }
    }
    return held;
}

void LevelTally::Update() {
    if (!finished_) seconds_ += DeltaTime();
}

void LevelTally::Finish() {
    finished_ = true;
}

void LevelTally::NoteHeartLost() {
    heartLost_ = true;
}

int LevelTally::milliseconds() const {
    return static_cast<int>(std::lround(seconds_ * 1000.0));
}

LevelResult LevelTally::RunResult() const {
    LevelResult result;
    result.stars = StarsFor(run_.gatheredDiamonds >= diamonds_, !heartLost_);
    result.milliseconds = std::max(1, milliseconds());
    result.diamonds = run_.gatheredDiamonds;
    result.secrets = run_.gatheredSecrets;
    return result;
}

LevelTally* LevelTally::Of(engine::Scene& scene) {
    return scene.FindComponent<LevelTally>();
}

std::string OfTotal(int found, int total) {
    return std::to_string(found) + "/" + std::to_string(total);
}

}  // namespace game
