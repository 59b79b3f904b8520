#include "game/menus/PauseProgress.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/LevelTally.hpp"
#include "game/state/LevelResults.hpp"

namespace game {

void PauseProgress::Describe(engine::Schema& schema) {
    schema.Field("coins", coins);
    schema.Field("diamonds", diamonds);
    schema.Field("secrets", secrets);
    schema.Field("time", time);
}

void PauseProgress::Awake() {
    Refresh();
}

void PauseProgress::Update() {
    Refresh();
}

void PauseProgress::OnActiveChanged(bool active) {
    if (active) Refresh();
}

void PauseProgress::Refresh() {
    const LevelTally* tally = LevelTally::Of(scene());
    if (!tally) return;
    coins->SetText(OfTotal(run_.gatheredCoins, tally->coins()));
    diamonds->SetText(OfTotal(run_.gatheredDiamonds, tally->diamonds()));
    secrets->SetText(OfTotal(run_.gatheredSecrets, tally->secrets()));
    time->SetText(TimeText(tally->milliseconds()));
}

}  // namespace game
