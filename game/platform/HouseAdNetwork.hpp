#pragma once
// Our own ad network: house ads for the game's shop, served from this machine — nothing
// leaves it. A requested interstitial loads after a set time (or never); a shown one is a
// full-screen card built from a template in the interface of the scene on screen, with a
// close button for the player. Events wait in a queue and are delivered on the main thread
// at the start of the next frame, never from inside a call into the network.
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
#include "game/platform/AdSdk.hpp"

namespace engine {
class AssetLibrary;
class Log;
class Scene;
}  // namespace engine

namespace game {

class HouseAdCard;
class HouseInterstitial;

class HouseAdNetwork : public AdSdk {
  public:
    struct Settings {
        std::optional<double> loadSeconds = 1.0;  // none: no request ever loads
        double closeFallbackSeconds = 60.0;       // a shown ad not closed by then counts as closed
    };

    // The network must outlive every ad it makes.
    HouseAdNetwork(Settings settings, engine::Log& log);
    ~HouseAdNetwork() override;

    // Where shown ads go: the scene on screen at the time, and the card template. A card
    // that cannot be read is a warning, and then no ad loads.
    void SetStage(std::function<engine::Scene*()> currentScene, engine::AssetLibrary& assets,
                  const std::filesystem::path& cardTemplate);

    void Initialize(const std::string& applicationId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

    // At the start of each frame, before the frame's other work: due loads complete, shown
    // ads past the fallback time close, then every queued event is delivered in order.
    void BeginFrame(double seconds);

    double time() const { return time_; }
    double closeFallbackSeconds() const { return settings_.closeFallbackSeconds; }

  private:
    friend class HouseInterstitial;
    using EventOf = AdEvent InterstitialAd::*;
    struct QueuedEvent {
        std::uint64_t ad;
        EventOf event;
    };

    // When a load asked for now completes, or none when it never will.
    std::optional<double> LoadTimeFor(const std::string& unitId);
    void Queue(const HouseInterstitial& ad, EventOf event);
    void Forget(const HouseInterstitial& ad);
    // Builds a card in the scene on screen; null when there is no scene or card to use.
    HouseAdCard* PutCardOnStage();
    void DeliverQueuedEvents();
    void WarnOnce(const std::string& message);

    Settings settings_;
    engine::Log& log_;
    std::function<engine::Scene*()> currentScene_;
    engine::TemplateRef card_;
    bool initialized_ = false;
    double time_ = 0.0;
    std::uint64_t nextAd_ = 1;
    std::map<std::uint64_t, HouseInterstitial*> live_;
    std::vector<QueuedEvent> queue_;
    std::set<std::string> warned_;
};

}  // namespace game
