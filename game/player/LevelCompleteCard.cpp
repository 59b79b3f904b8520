#include "game/player/LevelCompleteCard.hpp"

#include <string>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/LevelTally.hpp"
#include "game/state/LevelResults.hpp"

namespace game {

namespace {

// A count of 12 gives "+12", and 0 gives "+0".
std::string Gained(int count) {
    std::string text = "+";
    return text.append(std::to_string(count));
}

void SetText(engine::ComponentRef<engine::UiText>& text, const std::string& words) {
    if (text) text->SetText(words);
}

}  // namespace

void LevelCompleteCard::Describe(engine::Schema& schema) {
    schema.Field("card", card);
    schema.Field("coins", coins);
    schema.Field("diamonds", diamonds);
    schema.Field("hearts", hearts);
    schema.Field("secrets", secrets, engine::Need::Optional);
    schema.Field("time", time, engine::Need::Optional);
    schema.Field("newBest", newBest, engine::Need::Optional);
    for (int i = 0; i < 3; ++i) {
        schema.Field(("star" + std::to_string(i + 1)).c_str(), stars[i], engine::Need::Optional);
    }
    schema.Handler("Next", [this] { Next(); });
    schema.Handler("Replay", [this] { Replay(); });
    schema.Handler("Map", [this] { Map(); });
}

void LevelCompleteCard::Awake() {
    card->SetActive(false);
    if (newBest) newBest->SetActive(false);
}

void LevelCompleteCard::Update() {
    if (!shown()) return;
    hearts->SetText(Gained(run_.gatheredHearts));
    if (const LevelTally* tally = tally_.get()) {
        ShowResults(*tally);
        return;
    }
    coins->SetText(Gained(run_.gatheredCoins));
    diamonds->SetText(Gained(run_.gatheredDiamonds));
}

void LevelCompleteCard::ShowResults(const LevelTally& tally) {
    coins->SetText(OfTotal(run_.gatheredCoins, tally.coins()));
    diamonds->SetText(OfTotal(run_.gatheredDiamonds, tally.diamonds()));
    SetText(secrets, OfTotal(run_.gatheredSecrets, tally.secrets()));
    SetText(time, TimeText(tally.milliseconds()));
    const int earned = tally.RunResult().stars;
    for (int i = 0; i < 3; ++i) {
        if (stars[i]) stars[i]->SetAlpha(i < earned ? 1.0f : kUnearnedStarAlpha);
    }
}

void LevelCompleteCard::Show() {
    card->SetActive(true);
    // Found once: the card keeps up to date every frame until the level is left.
    if (LevelTally* found = LevelTally::Of(scene())) {
        tally_ = engine::ComponentRef<LevelTally>(scene().RefTo(found->object()), found);
    }
    const LevelTally* tally = tally_.get();
    if (newBest && tally) {
        const auto best = LevelResults::Read(services().store, run_.level, services().log);
        newBest->SetActive(best && tally->milliseconds() < best->milliseconds);
    }
    Update();
}

bool LevelCompleteCard::shown() const {
    return card->activeSelf();
}

LevelCompleteCard* LevelCompleteCard::Of(engine::Scene& scene) {
    return scene.FindComponent<LevelCompleteCard>();
}

void LevelCompleteCard::Next() {
    Choose(CharacterController::AfterFlag::Next);
}

void LevelCompleteCard::Replay() {
    Choose(CharacterController::AfterFlag::Replay);
}

void LevelCompleteCard::Map() {
    Choose(CharacterController::AfterFlag::Map);
}

void LevelCompleteCard::Choose(CharacterController::AfterFlag choice) {
    const engine::ObjectRef player = CharacterController::FindIn(scene());
    if (!player) return;
    if (auto* controller = player->GetComponent<CharacterController>()) {
        controller->ChooseAfterFlag(choice);
    }
}

}  // namespace game
