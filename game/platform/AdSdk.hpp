#pragma once
// The ad SDK as the game uses it: initialised with the application identifier, it makes
// interstitial ads and banners for ad unit identifiers, and holds the one rewarded video
// the whole program shares. Our house network implements it on the desktop; a real
// network's SDK can take its place on a phone.
#include <memory>
#include <string>

#include "game/platform/BannerView.hpp"
#include "game/platform/InterstitialAd.hpp"
#include "game/platform/RewardedVideo.hpp"

namespace game {

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    // Lives as long as the SDK; never created or destroyed by the game.
    virtual RewardedVideo& SharedRewardedVideo() = 0;
};

}  // namespace game
