#include "game/platform/HouseAdCard.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/platform/HouseAdPoster.hpp"
#include "game/state/ChosenCharacter.hpp"
#include "game/state/Keys.hpp"

namespace game {

void HouseAdCard::Describe(engine::Schema& schema) {
    schema.Field("closeButton", closeButton);
    schema.Field("posters", posters);
    schema.Field("closeDelay", closeDelay);
    schema.Field("countdown", countdown, engine::Need::Optional);
    schema.Handler("Close", [this] { Close(); });
    schema.Handler("ShowCloseButton", [this] { closeButton->SetActive(true); });
}

std::string HouseAdCard::CheckFields() const {
    // ShowOnePoster relies on both poster checks: it needs at least one child to choose from and
    // calls HouseAdPoster on each child without testing for null.
    if (posters && posters->children().empty()) return "posters: the object has no posters in it";
    if (posters) {
        for (const auto& poster : posters->children()) {
            if (!poster->GetComponent<HouseAdPoster>()) {
                return "posters: " + poster->name() + " has no HouseAdPoster";
            }
        }
    }
    return closeDelay >= 0.0f ? "" : "closeDelay must not be negative";
}

void HouseAdCard::Awake() {
    ShowOnePoster();
    closeButton->SetActive(false);
    // The name has to match the handler registered in Describe.
    Invoke("ShowCloseButton", closeDelay);
}

// Something the player can still buy when there is anything left; else anything at all.
void HouseAdCard::ShowOnePoster() {
    const engine::PreferenceStore& store = services().store;
    const auto& all = posters->children();
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (!all[i]->GetComponent<HouseAdPoster>()->Owned(store)) candidates.push_back(i);
    }
    if (candidates.empty()) {
        for (int i = 0; i < static_cast<int>(all.size()); ++i) candidates.push_back(i);
    }
    const int count = static_cast<int>(candidates.size());
    // Scales the random number to an index: 0.5 with three candidates gives 1.5, cut to 1. The
    // clamp below keeps the index in range should the product reach the count.
    const int pick = static_cast<int>(services().random.Uniform01() * static_cast<float>(count));
    // Candidates hold child positions, so with 0, 2 and 4 left to buy a pick of 1 shows poster 2.
    shownPoster_ = candidates[std::clamp(pick, 0, count - 1)];
    const bool boy = PlaysTheBoy(store);
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        all[i]->GetComponent<HouseAdPoster>()->Show(i == shownPoster_, boy);
    }
}

void HouseAdCard::SetCountdown(std::string text) {
    if (countdown) countdown->SetText(std::move(text));
}

void HouseAdCard::Close() {
    if (gone_) return;
    // Dismiss sets gone_ before the handler runs, so a handler that calls Close or Dismiss again
    // changes nothing. After a plain Dismiss, a late tap is not reported.
    Dismiss();
    if (auto handler = std::exchange(onClosed_, nullptr)) handler();
}

void HouseAdCard::Dismiss() {
    if (gone_) return;
    gone_ = true;
    scene().Remove(object());
}

}  // namespace game
