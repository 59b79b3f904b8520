#pragma once
// What a house ad asks of the network that made it, and nothing more: when its load
// completes, a queue for its events, a card in the scene on screen, the pacing of
// interstitials, the network's clock and the log. HouseAdNetwork is the one host.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Log;
class SceneObject;
}  // namespace engine

namespace game {

class AdEvent;
class HouseAdCard;

class HouseAdHost {
  public:
    // The card templates, in the templates folder.
    enum class Card { Interstitial, RewardedVideo, Banner };

    virtual ~HouseAdHost() = default;

    // When a load asked for now completes, or none when it never will.
    virtual std::optional<double> LoadTimeFor(const std::string& unitId, Card card) = 0;
    // Delivers `event` of ad `ad` at the start of the next frame, unless the ad is
    // forgotten first.
    virtual void Queue(std::uint64_t ad, AdEvent& event) = 0;
    virtual void Forget(std::uint64_t ad) = 0;
    // Builds a full-screen card in the scene on screen; null when there is no scene or
    // card to use.
    virtual HouseAdCard* PutCardOnStage(Card card) = 0;
    // The banner card at the bottom of the screen; null as above.
    virtual engine::SceneObject* PutBannerOnStage() = 0;
    // Whether a loaded interstitial of `unitId` may show now: one that may not reports
    // that it has not loaded. `firstAsk` counts the question for the pacing.
    virtual bool MayShowInterstitial(const std::string& unitId, bool firstAsk) = 0;
    virtual void InterstitialShown(const std::string& unitId) = 0;

    virtual double time() const = 0;
    virtual double closeFallbackSeconds() const = 0;
    virtual double rewardedVideoSeconds() const = 0;
    virtual engine::Log& log() const = 0;

  protected:
    HouseAdHost() = default;
    HouseAdHost(const HouseAdHost&) = default;
    HouseAdHost& operator=(const HouseAdHost&) = default;
};

}  // namespace game
