#pragma once
// Our own ad network: house ads for the game's shop, served from this machine — nothing
// leaves it. A requested interstitial, banner or rewarded video loads after a set time (or
// never); a shown interstitial or video is a full-screen card built from a template in the
// interface of the scene on screen, with a close button for the player, and a loaded
// banner is a house banner card at the bottom of it. Events wait in a queue and are
// delivered on the main thread at the start of the next frame, never from inside a call
// into the network.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.hpp"
#include "game/platform/AdPacer.hpp"
#include "game/platform/AdSdk.hpp"
#include "game/platform/HouseAdHost.hpp"

namespace engine {
class AssetLibrary;
class Log;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class HouseAdCard;
class HouseAdUnit;
class HouseBanner;
class HouseInterstitial;
class HouseRewardedVideo;

// The SDK the game sees, and the host of the ads it makes (which see only HouseAdHost).
class HouseAdNetwork : public AdSdk, private HouseAdHost {
  public:
    struct Settings {
        std::optional<double> loadSeconds = 1.0;  // none: no request ever loads
        double closeFallbackSeconds = 60.0;       // a shown ad not closed by then counts as closed
        double rewardedVideoSeconds = 10.0;       // how long a rewarded video plays
    };
    using HouseAdHost::Card;

    // The network must outlive every ad it makes.
    HouseAdNetwork(Settings settings, engine::Log& log);
    ~HouseAdNetwork() override;

    // Where shown ads go: the scene on screen at the time, and the folder of the card
    // templates (house_ad.tx, house_video.tx, house_banner.tx). A card that cannot be read
    // is a warning, and then no ad of its kind loads.
    void SetStage(std::function<engine::Scene*()> currentScene, engine::AssetLibrary& assets,
                  const std::filesystem::path& templatesFolder);

    // From now on full-screen ads are paced (without this call every loaded ad may show,
    // as `--ads fill` has it for tests); see AdPacer.
    void Pace(const AdPacing& pacing, const std::string& restartUnit,
              const std::optional<std::filesystem::path>& folder);

    void Initialize(const std::string& applicationId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    // Only the standard banner at the bottom is offered.
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    RewardedVideo& SharedRewardedVideo() override;

    // At the start of each frame, before the frame's other work: due loads complete, shown
    // ads past the fallback time close, then every queued event is delivered in order.
    void BeginFrame(double seconds);

    double time() const override { return time_; }
    double closeFallbackSeconds() const override { return settings_.closeFallbackSeconds; }
    double rewardedVideoSeconds() const override { return settings_.rewardedVideoSeconds; }

  private:
    struct QueuedEvent {
        std::uint64_t ad;
        AdEvent* event;  // a member of that ad, which is live while the event waits
    };

    // What its ads ask of it (HouseAdHost).
    std::optional<double> LoadTimeFor(const std::string& unitId, Card card) override;
    void Queue(std::uint64_t ad, AdEvent& event) override;
    void Forget(std::uint64_t ad) override;
    HouseAdCard* PutCardOnStage(Card card) override;
    engine::SceneObject* PutBannerOnStage() override;
    bool MayShowInterstitial(const std::string& unitId, bool firstAsk) override;
    void InterstitialShown(const std::string& unitId) override;
    engine::Log& log() const override { return log_; }

    // Itself as its ads see it.
    HouseAdHost& Host() { return *this; }
    engine::SceneObject* Instantiate(Card card, float canvasX, float canvasY);
    void DeliverQueuedEvents();
    void WarnOnce(const std::string& message);

    Settings settings_;
    engine::Log& log_;
    std::function<engine::Scene*()> currentScene_;
    std::map<Card, engine::TemplateRef> cards_;
    bool initialized_ = false;
    double time_ = 0.0;
    std::uint64_t nextAd_ = 1;
    std::map<std::uint64_t, HouseAdUnit*> live_;
    std::unique_ptr<HouseRewardedVideo> rewardedVideo_;
    std::vector<QueuedEvent> queue_;
    std::set<std::string> warned_;
    std::optional<AdPacer> pacer_;
};

}  // namespace game
