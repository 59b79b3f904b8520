#include "game/player/LevelCompleteCard.hpp"

#include <string>

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiText.hpp"

namespace game {

namespace {

std::string Gained(int count) {
    std::string text = "+";
    return text.append(std::to_string(count));
}

}  // namespace

void LevelCompleteCard::Describe(engine::Schema& schema) {
    schema.Field("card", card);
    schema.Field("coins", coins);
    schema.Field("diamonds", diamonds);
    schema.Field("hearts", hearts);
}

void LevelCompleteCard::Awake() {
    card->SetActive(false);
}

void LevelCompleteCard::Update() {
    if (!shown()) return;
    coins->SetText(Gained(run_.gatheredCoins));
    diamonds->SetText(Gained(run_.gatheredDiamonds));
    hearts->SetText(Gained(run_.gatheredHearts));
}

void LevelCompleteCard::Show() {
    card->SetActive(true);
    Update();
}

bool LevelCompleteCard::shown() const {
    return card->activeSelf();
}

LevelCompleteCard* LevelCompleteCard::Of(engine::Scene& scene) {
    return scene.FindComponent<LevelCompleteCard>();
}

}  // namespace game
