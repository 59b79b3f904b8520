#pragma once
// The ad SDK as the game uses it: initialised with the application identifier, it makes
// interstitial ads for ad unit identifiers. Our house network implements it on the
// desktop; a real network's SDK can take its place on a phone.
#include <memory>
#include <string>

#include "game/platform/InterstitialAd.hpp"

namespace game {

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

}  // namespace game
