#include "game/platform/HouseAdNetwork.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/platform/AdIdentifierForms.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseInterstitial.hpp"

namespace game {

HouseAdNetwork::HouseAdNetwork(Settings settings, engine::Log& log)
    : settings_(settings), log_(log) {}

HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::SetStage(std::function<engine::Scene*()> currentScene,
                              engine::AssetLibrary& assets,
                              const std::filesystem::path& cardTemplate) {
    currentScene_ = std::move(currentScene);
    try {
        card_ = {cardTemplate.string(), assets.Template(cardTemplate, true)};
    } catch (const engine::LoadError& error) {
        card_ = {};
        log_.Warning(std::string("house ads: the ad card cannot be read (") + error.what() +
                     "); no ads will load");
    }
}

void HouseAdNetwork::Initialize(const std::string& applicationId) {
    initialized_ = IsAdApplicationId(applicationId);
    // An empty identifier was already reported where it was configured.
    if (!initialized_ && !applicationId.empty()) {
        WarnOnce("house ads: '" + applicationId +
                 "' is not an application identifier (ca-app-pub-<digits>~<digits>); no ads "
                 "will load");
    }
}

std::unique_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string& unitId) {
    auto ad = std::make_unique<HouseInterstitial>(*this, nextAd_++, unitId);
    live_[ad->serial()] = ad.get();
    return ad;
}

std::optional<double> HouseAdNetwork::LoadTimeFor(const std::string& unitId) {
    if (!IsAdUnitId(unitId)) {
        if (!unitId.empty()) {
            WarnOnce("house ads: '" + unitId +
                     "' is not an ad unit identifier (ca-app-pub-<digits>/<digits>); it never "
                     "loads");
        }
        return std::nullopt;
    }
    if (!initialized_ || !card_ || !settings_.loadSeconds) return std::nullopt;
    return time_ + *settings_.loadSeconds;
}

void HouseAdNetwork::Queue(const HouseInterstitial& ad, EventOf event) {
    queue_.push_back({ad.serial(), event});
}

void HouseAdNetwork::Forget(const HouseInterstitial& ad) {
    live_.erase(ad.serial());
    std::erase_if(queue_, [&ad](const QueuedEvent& queued) { return queued.ad == ad.serial(); });
}

HouseAdCard* HouseAdNetwork::PutCardOnStage() {
    engine::Scene* scene = currentScene_ ? currentScene_() : nullptr;
    if (!scene || !card_) return nullptr;
    const engine::Vec3 screenCentre{engine::Canvas::kReferenceWidth * 0.5f,
                                    engine::Canvas::kReferenceHeight * 0.5f, 0.0f};
    engine::SceneObject* root = scene->Instantiate(card_, screenCentre);
    if (!root) return nullptr;
    if (auto* card = root->GetComponent<HouseAdCard>()) return card;
    log_.Error("house ads: " + card_.path + " has no HouseAdCard on its root object");
    scene->Remove(*root);
    return nullptr;
}

void HouseAdNetwork::BeginFrame(double seconds) {
    time_ += seconds;
    // Advancing only queues events and takes cards down (their objects go at the end of
    // the frame); no ad is forgotten meanwhile.
    for (const auto& [serial, ad] : live_) ad->Advance(time_);
    DeliverQueuedEvents();
}

void HouseAdNetwork::DeliverQueuedEvents() {
    // Events raised by the handlers wait for the next frame.
    const std::vector<QueuedEvent> due = std::exchange(queue_, {});
    for (const QueuedEvent& queued : due) {
        auto ad = live_.find(queued.ad);
        if (ad != live_.end()) (ad->second->*queued.event).Raise();
    }
}

void HouseAdNetwork::WarnOnce(const std::string& message) {
    if (warned_.insert(message).second) log_.Warning(message);
}

}  // namespace game
