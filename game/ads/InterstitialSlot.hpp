#pragma once
// The interstitial ad slot of a screen: it asks for a full-screen ad as soon as the screen
// is created, shows it when a screen change wants it, hands the ad's close on to the
// screen's way forward, and destroys the ad with the screen. The components that carry
// one (screen-changing buttons, the death screen, the rewards screen) derive from
// InterstitialCarrier, which starts and ends it with them.
#include <functional>
#include <memory>

#include "engine/core/Subscription.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/InterstitialAd.hpp"

namespace game {

class InterstitialSlot {
  public:
    // `unit` names the slot's ad unit among the game's identifiers.
    explicit InterstitialSlot(const GameContext& services,
                              std::string AdIdentifiers::*unit = &AdIdentifiers::interstitial)
        : services_(services), unit_(unit) {}
    ~InterstitialSlot() { End(); }
    InterstitialSlot(const InterstitialSlot&) = delete;
    InterstitialSlot& operator=(const InterstitialSlot&) = delete;

    // At the owner's creation: the configured identifiers, the SDK initialised with the
    // application identifier, then a request. `onClosed` is what happens once a shown ad
    // has been closed.
    void Start(std::function<void()> onClosed);
    // A new ad object in place of any old one, asked to load.
    void RequestInterstitialAd();
    bool IsLoaded() const { return adInterstitial_ && adInterstitial_->IsLoaded(); }
    void ShowInterstitialAd();
    // At the owner's destruction: the subscription goes and the ad is destroyed.
    void End();

  private:
    void HandleOnAdClosed();

    // The game's services outlive every screen and so every slot.
    const GameContext& services_;
    std::string AdIdentifiers::*unit_;
    std::unique_ptr<InterstitialAd> adInterstitial_;
    engine::Subscription closedSubscription_;
    std::function<void()> onClosed_;
};

}  // namespace game
