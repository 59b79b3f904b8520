#pragma once
// A screen component that carries an interstitial slot: the slot asks for an ad when the
// component is created and destroys it with the component, and a shown ad, once closed,
// leads to the carrier's `AfterAd()`, read at that moment. Carriers add their own creation
// step in `Start()` and say nothing of the slot's life.
#include "engine/scene/Component.hpp"
#include "game/GameContext.hpp"
#include "game/ads/InterstitialSlot.hpp"
#include "game/menus/Destination.hpp"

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

  private:
    InterstitialSlot slot_;
};

}  // namespace game
