#include "game/menus/InterstitialCarrier.hpp"

#include <utility>

#include "game/menus/ClosingTransition.hpp"

namespace game {

engine::Sequence InterstitialCarrier::LoadAd(engine::ComponentRef<engine::UiButton> button,
                                             engine::ComponentRef<engine::Animator> sceneClose) {
    button->SetInteractable(false);
    return ClosingTransition(*this, std::move(sceneClose), [this] { slot_.ShowInterstitialAd(); });
}

}  // namespace game
