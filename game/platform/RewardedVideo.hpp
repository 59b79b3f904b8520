#pragma once
// The rewarded video of the ad SDK: one object shared by the whole program, loaded with a
// request for an ad unit, shown once it has loaded. Watched to its end, it raises the
// rewarded event before the closed event; closed early, only the closed event. Events are
// raised on the main thread at the start of a frame, never from inside one of these calls.
// Handlers add up: every subscription stays until it is removed with its token.
#include <string>

#include "game/platform/AdEvent.hpp"
#include "game/platform/AdRequest.hpp"

namespace game {

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;

    // A load asked for while one is under way or has loaded is served by that one.
    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    // True only when Show will put a video on screen.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent OnAdLoaded;
    AdEvent OnAdOpening;
    AdEvent OnAdRewarded;
    AdEvent OnAdClosed;
};

}  // namespace game
