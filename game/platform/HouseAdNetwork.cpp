#include "game/platform/HouseAdNetwork.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/platform/AdIdentifierForms.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseBanner.hpp"
#include "game/platform/HouseInterstitial.hpp"
#include "game/platform/HouseRewardedVideo.hpp"

namespace game {

namespace {

struct CardFile {
    HouseAdNetwork::Card card;
    const char* file;
    const char* kind;  // what stops loading when it cannot be read
};

// Each row pairs a card with its template file; the last text completes the warning in SetStage.
constexpr CardFile kCardFiles[] = {
    {HouseAdNetwork::Card::Interstitial, "house_ad.tx", "no interstitial ads"},
    {HouseAdNetwork::Card::RewardedVideo, "house_video.tx", "no rewarded videos"},
    {HouseAdNetwork::Card::Banner, "house_banner.tx", "no banners"},
};

// The house banner card is drawn at the standard banner's size for the canvas: 320 by 50
// points on a phone whose short side is 400 points high, 1.8 canvas units a point.
constexpr float kBannerHeight = 90.0f;

}  // namespace

HouseAdNetwork::HouseAdNetwork(Settings settings, engine::Log& log)
    : settings_(settings),
      log_(log),
      rewardedVideo_(std::make_unique<HouseRewardedVideo>(Host(), nextAd_++)) {
    live_[rewardedVideo_->serial()] = rewardedVideo_.get();
}

// Defined here, where HouseRewardedVideo is a complete type, as deleting it through its owner
// requires.
HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::SetStage(std::function<engine::Scene*()> currentScene,
                              engine::AssetLibrary& assets,
                              const std::filesystem::path& templatesFolder) {
    currentScene_ = std::move(currentScene);
    // Emptied first, so a card that cannot be read this time is absent rather than left over from
    // an earlier call. One unreadable card does not stop the others.
    cards_.clear();
    for (const CardFile& entry : kCardFiles) {
        const std::filesystem::path file = templatesFolder / entry.file;
        try {
            cards_[entry.card] = {file.string(), assets.Template(file, true)};
        } catch (const engine::LoadError& error) {
            log_.Warning(std::string("house ads: the ad card cannot be read (") + error.what() +
                         "); " + entry.kind + " will load");
        }
    }
}

void HouseAdNetwork::Pace(const AdPacing& pacing, const std::string& restartUnit,
                          const std::optional<std::filesystem::path>& folder) {
    pacer_.emplace(pacing, restartUnit, folder, log_);
}

bool HouseAdNetwork::MayShowInterstitial(const std::string& unitId, bool firstAsk) {
    if (!pacer_) return true;
    if (firstAsk) pacer_->Asked(unitId);
    return pacer_->MayShow(unitId);
}

void HouseAdNetwork::InterstitialShown(const std::string& unitId) {
    if (pacer_) pacer_->Shown(unitId);
}

void HouseAdNetwork::Initialize(const std::string& applicationId) {
    // The latest call counts: a malformed identifier after a good one stops further load times.
    initialized_ = IsAdApplicationId(applicationId);
    // An empty identifier was already reported where it was configured.
    if (!initialized_ && !applicationId.empty()) {
        WarnOnce("house ads: '" + applicationId +
                 "' is not an application identifier (ca-app-pub-<digits>~<digits>); no ads "
                 "will load");
    }
}

std::unique_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string& unitId) {
    auto ad = std::make_unique<HouseInterstitial>(Host(), nextAd_++, unitId);
    live_[ad->serial()] = ad.get();
    return ad;
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, AdSize,
                                                         AdPosition) {
    auto banner = std::make_unique<HouseBanner>(Host(), nextAd_++, unitId);
    live_[banner->serial()] = banner.get();
    return banner;
}

RewardedVideo& HouseAdNetwork::SharedRewardedVideo() {
    return *rewardedVideo_;
}

// Gives the moment on the network's own clock when the ad is loaded, or nothing when it will not
// load. At time 10 with loadSeconds 0.5 the answer is 10.5. A malformed unit identifier is warned
// about; an empty one is passed over quietly.
std::optional<double> HouseAdNetwork::LoadTimeFor(const std::string& unitId, Card card) {
    if (!IsAdUnitId(unitId)) {
        if (!unitId.empty()) {
            WarnOnce("house ads: '" + unitId +
                     "' is not an ad unit identifier (ca-app-pub-<digits>/<digits>); it never "
                     "loads");
        }
        return std::nullopt;
    }
    if (!initialized_ || !cards_.contains(card) || !settings_.loadSeconds) return std::nullopt;
    return time_ + *settings_.loadSeconds;
}

void HouseAdNetwork::Queue(std::uint64_t ad, AdEvent& event) {
    // The serial travels with the event's address so that delivery can tell whether the ad still
    // exists before using the address.
    queue_.push_back({ad, &event});
}

void HouseAdNetwork::Forget(std::uint64_t ad) {
    live_.erase(ad);
    // Events still waiting go too; those already taken into a running delivery are stopped by the
    // live_ test there.
    std::erase_if(queue_, [ad](const QueuedEvent& queued) { return queued.ad == ad; });
}

// Returns null when there is no current scene or the card was not read, so callers must expect an
// ad without a card.
engine::SceneObject* HouseAdNetwork::Instantiate(Card card, float canvasX, float canvasY) {
    engine::Scene* scene = currentScene_ ? currentScene_() : nullptr;
    auto source = cards_.find(card);
    if (!scene || source == cards_.end()) return nullptr;
    return scene->Instantiate(source->second, {canvasX, canvasY, 0.0f});
}

HouseAdCard* HouseAdNetwork::PutCardOnStage(Card card) {
    engine::SceneObject* root = Instantiate(card, engine::Canvas::kReferenceWidth * 0.5f,
                                            engine::Canvas::kReferenceHeight * 0.5f);
    if (!root) return nullptr;
    if (auto* face = root->GetComponent<HouseAdCard>()) return face;
    log_.Error("house ads: " + cards_[card].path + " has no HouseAdCard on its root object");
    // The object is already in the scene by now, so it is taken out again instead of staying there
    // with nothing to control it.
    root->scene().Remove(*root);
    return nullptr;
}

engine::SceneObject* HouseAdNetwork::PutBannerOnStage() {
    // The position is the banner's centre, half of its 90 units, so 45, up from the bottom edge.
    return Instantiate(Card::Banner, engine::Canvas::kReferenceWidth * 0.5f,
                       engine::Canvas::kReferenceHeight - kBannerHeight * 0.5f);
}

void HouseAdNetwork::BeginFrame(double seconds) {
    time_ += seconds;
    if (pacer_) pacer_->Played(seconds);
    // Advancing only queues events and takes cards down (their objects go at the end of
    // the frame); no ad is forgotten meanwhile.
    for (const auto& [serial, ad] : live_) ad->Advance(time_);
    DeliverQueuedEvents();
}

void HouseAdNetwork::DeliverQueuedEvents() {
    // Events raised by the handlers wait for the next frame; a handler may destroy an ad
    // whose events are still due in this delivery.
    const std::vector<QueuedEvent> due = std::exchange(queue_, {});
    for (const QueuedEvent& queued : due) {
        // Tested again for each event, because an earlier handler in this loop may have removed
        // the ad that the event pointer belongs to.
        if (live_.contains(queued.ad)) queued.event->Raise();
    }
}

void HouseAdNetwork::WarnOnce(const std::string& message) {
    // insert reports true only for a text not seen before, so a different identifier still gets
    // its own warning.
    if (warned_.insert(message).second) log_.Warning(message);
}

}  // namespace game
