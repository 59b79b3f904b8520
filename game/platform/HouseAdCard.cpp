#include "game/platform/HouseAdCard.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/core/Services.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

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
    if (posters && posters->children().empty()) return "posters: the object has no posters in it";
    return closeDelay >= 0.0f ? "" : "closeDelay must not be negative";
}

void HouseAdCard::Awake() {
    ShowOnePoster();
    closeButton->SetActive(false);
    Invoke("ShowCloseButton", closeDelay);
}

void HouseAdCard::ShowOnePoster() {
    const auto& all = posters->children();
    const int count = static_cast<int>(all.size());
    const int pick = static_cast<int>(services().random.Uniform01() * static_cast<float>(count));
    shownPoster_ = std::clamp(pick, 0, count - 1);
    for (int i = 0; i < count; ++i) all[i]->SetActive(i == shownPoster_);
}

void HouseAdCard::SetCountdown(std::string text) {
    if (countdown) countdown->SetText(std::move(text));
}

void HouseAdCard::Close() {
    if (gone_) return;
    Dismiss();
    if (auto handler = std::exchange(onClosed_, nullptr)) handler();
}

void HouseAdCard::Dismiss() {
    if (gone_) return;
    gone_ = true;
    scene().Remove(object());
}

}  // namespace game
