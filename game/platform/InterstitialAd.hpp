#pragma once
// A full-screen (interstitial) ad of the ad SDK, for one ad unit: loaded once, shown once,
// then destroyed. Its events are raised on the main thread at the start of a frame, never
// from inside one of these calls.
#include "game/platform/AdEvent.hpp"
#include "game/platform/AdRequest.hpp"

namespace game {

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    // True only when Show will put an ad on screen.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Takes the ad off screen if it shows and raises no further events.
    virtual void Destroy() = 0;

    AdEvent OnAdLoaded;
    AdEvent OnAdOpening;
    AdEvent OnAdClosed;
};

}  // namespace game
