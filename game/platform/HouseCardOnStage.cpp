#include "game/platform/HouseCardOnStage.hpp"

#include <utility>

#include "engine/scene/Scene.hpp"
#include "game/platform/HouseAdCard.hpp"

namespace game {

bool HouseCardOnStage::PutUp(HouseAdHost& network, HouseAdHost::Card kind,
                             std::function<void()> onClosed) {
    HouseAdCard* card = network.PutCardOnStage(kind);
    if (!card) return false;
    card_ = card;
    object_ = card->scene().RefTo(card->object());
    card->OnClosed(std::move(onClosed));
    shownTime_ = network.time();
    return true;
}

void HouseCardOnStage::Forget() {
    card_ = nullptr;
    object_ = {};
}

void HouseCardOnStage::TakeDown() {
    if (HouseAdCard* shown = card()) {
        // The handler goes first, so the ad cannot hear of a removal it asked for itself.
        shown->OnClosed(nullptr);
        shown->Dismiss();
    }
    Forget();
}

}  // namespace game
