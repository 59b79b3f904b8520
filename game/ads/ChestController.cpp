#include "game/ads/ChestController.hpp"

#include <cmath>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/UiText.hpp"
#include "game/ads/ChestTime.hpp"
#include "game/state/BankedTotal.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {
// The float factor comes first because the product, 2,592,000,000, does not fit a 32-bit int.
constexpr float kLongestWaitMs = 30.0f * 24 * 3600 * 1000;
}  // namespace

void ChestController::Describe(engine::Schema& schema) {
    schema.Field("msToWait", msToWait);
    schema.Field("chestButton", chestButton);
    schema.Field("openedChest", openedChest);
    schema.Field("closedChest", closedChest);
    schema.Field("coinPS", coinPS);
    schema.Field("diamondPS", diamondPS);
    schema.Handler("ChestClick", [this] { ChestClick(); });
}

std::string ChestController::CheckFields() const {
    const bool good = std::isfinite(msToWait) && msToWait >= 0.0f && msToWait <= kLongestWaitMs;
    return good ? "" : "msToWait must be between 0 and 30 days in milliseconds";
}

void ChestController::Awake() {
    lastChestOpen = chest::ReadStamp(services().store, keys::kLastChestOpen);
    if (IsChestReady()) {
        ShowReady();
        return;
    }
    chestButton->SetInteractable(false);
    ShowOpened(true);
}

void ChestController::Update() {
    if (chestButton->interactable()) return;
    if (IsChestReady()) {
        ShowReady();
        chestButton->SetInteractable(true);
    } else {
        SetText(chest::CountdownText(
            chest::SecondsLeft(msToWait, lastChestOpen, chest::Now(services().clock))));
    }
}

void ChestController::ChestClick() {
    engine::PreferenceStore& store = services().store;
    lastChestOpen = chest::Now(services().clock);
    chest::WriteStamp(store, keys::kLastChestOpen, lastChestOpen);
    PayInto(run_.totalCoins, kCoins);
    PayInto(run_.totalDiamonds, kDiamonds);
    store.SetInt(keys::kTotalCoins, run_.totalCoins);
    store.SetInt(keys::kTotalDiamonds, run_.totalDiamonds);
    static_cast<void>(store.Save());  // a failed save is warned of and shown on screen
    ShowOpened(true);
    coinPS->Play();
    diamondPS->Play();
    chestButton->SetInteractable(false);
    SetText("Opened");
}

bool ChestController::IsChestReady() const {
    return chest::IsReady(
        chest::SecondsLeft(msToWait, lastChestOpen, chest::Now(services().clock)));
}

void ChestController::ShowReady() {
    SetText("Open");
    ShowOpened(false);
}

void ChestController::SetText(const std::string& text) {
    // The first child that carries a text gets it; a button without one is left as it is.
    for (engine::SceneObject* child : chestButton->object().children()) {
        if (auto* shown = child->GetComponent<engine::UiText>()) {
            shown->SetText(text);
            return;
        }
    }
}

void ChestController::ShowOpened(bool opened) {
    openedChest->SetActive(opened);
    closedChest->SetActive(!opened);
}

}  // namespace game
