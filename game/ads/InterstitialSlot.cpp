#include "game/ads/InterstitialSlot.hpp"

#include "game/platform/AdSdk.hpp"

namespace game {

void InterstitialSlot::Start(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    services_.ads.Initialize(services_.adIds.application);
    RequestInterstitialAd();
}

// Only the closed event matters to a slot: loading is asked about when a transition
// starts, and the opening needs nothing done.
void InterstitialSlot::RequestInterstitialAd() {
    End();
    adInterstitial_ = services_.ads.CreateInterstitial(services_.adIds.*unit_);
    adInterstitial_->LoadAd(AdRequest{});
    closedSubscription_ = adInterstitial_->OnAdClosed.Subscribe([this] { HandleOnAdClosed(); });
}

void InterstitialSlot::ShowInterstitialAd() {
    if (adInterstitial_) adInterstitial_->Show();
}

void InterstitialSlot::HandleOnAdClosed() {
    closedSubscription_.Reset();
    if (onClosed_) onClosed_();
}

void InterstitialSlot::End() {
    closedSubscription_.Reset();
    if (adInterstitial_) adInterstitial_->Destroy();
    adInterstitial_.reset();
}

}  // namespace game
