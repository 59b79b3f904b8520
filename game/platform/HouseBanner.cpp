#include "game/platform/HouseBanner.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/platform/HouseAdHost.hpp"

namespace game {

HouseBanner::HouseBanner(HouseAdHost& network, std::uint64_t serial, std::string unitId)
    : network_(network), serial_(serial), unitId_(std::move(unitId)) {}

HouseBanner::~HouseBanner() {
    Destroy();
}

void HouseBanner::LoadAd(const AdRequest&) {
    if (state_ != State::Created) return;
    state_ = State::Loading;
    loadTime_ = network_.LoadTimeFor(unitId_, HouseAdHost::Card::Banner);
}

void HouseBanner::Destroy() {
    if (state_ == State::Destroyed) return;
    if (engine::SceneObject* card = card_.get()) card->scene().Remove(*card);
    card_ = {};
    state_ = State::Destroyed;
    network_.Forget(serial_);
}

void HouseBanner::Advance(double now) {
    if (state_ != State::Loading || !loadTime_ || now + 1e-9 < *loadTime_) return;
    // The state changes before the card is tried, so a banner that finds no stage is not tried
    // again on later frames.
    state_ = State::Shown;
    if (engine::SceneObject* card = network_.PutBannerOnStage()) {
        card_ = card->scene().RefTo(*card);
    }
}

}  // namespace game
