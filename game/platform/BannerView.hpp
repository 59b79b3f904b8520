#pragma once
// A banner ad of the ad SDK: a strip of the standard banner size at the bottom of the
// screen, for one ad unit. It shows nothing until it is loaded with a request, and it goes
// with Destroy (or with its owner).
#include "game/platform/AdRequest.hpp"

namespace game {

// The SDK's standard banner, 320 by 50 device-independent points, and where it sits.
enum class AdSize { Banner };
enum class AdPosition { Bottom };

class BannerView {
  public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner off screen; it shows nothing more.
    virtual void Destroy() = 0;
};

}  // namespace game
