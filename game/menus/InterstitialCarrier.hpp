#pragma once
// A screen component that carries an interstitial slot: the slot asks for an ad when the
// component is created and destroys it with the component, and a shown ad, once closed,
// leads to the carrier's `AfterAd()`, read at that moment. Carriers add their own creation
// step in `Start()` and say nothing of the slot's life.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/ads/InterstitialSlot.hpp"
#include "game/menus/Destination.hpp"
#include "game/platform/GameContext.hpp"

namespace game {

class InterstitialCarrier : public engine::Component {
  public:
    void Awake() final {
        slot_.Start([this] { AfterAd().Go(scene()); });
        Start();
    }
    void OnDestroy() final { slot_.End(); }

  protected:
    explicit InterstitialCarrier(const GameContext& services,
                                 std::string AdIdentifiers::*unit = &AdIdentifiers::interstitial)
        : slot_(services, unit) {}

    virtual Destination AfterAd() const = 0;
    virtual void Start() {}
    InterstitialSlot& slot() { return slot_; }
    // The ad way of a screen-changing button: the button is locked at once, the click
    // sounds, the screen closes, and a second later the ad is shown.
    engine::Sequence LoadAd(engine::ComponentRef<engine::UiButton> button,
                            engine::ComponentRef<engine::Animator> sceneClose);

  private:
    InterstitialSlot slot_;
};

}  // namespace game
