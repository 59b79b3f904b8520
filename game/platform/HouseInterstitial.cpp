#include "game/platform/HouseInterstitial.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "game/platform/HouseAdHost.hpp"

namespace game {

HouseInterstitial::HouseInterstitial(HouseAdHost& network, std::uint64_t serial, std::string unitId)
    : network_(network), serial_(serial), unitId_(std::move(unitId)) {}

HouseInterstitial::~HouseInterstitial() {
    Destroy();
}

void HouseInterstitial::LoadAd(const AdRequest&) {
    if (state_ != State::Created) return;
    state_ = State::Loading;
    loadTime_ = network_.LoadTimeFor(unitId_, HouseAdHost::Card::Interstitial);
}

bool HouseInterstitial::IsLoaded() const {
    const bool firstAsk = !std::exchange(asked_, true);
    const bool mayShow = network_.MayShowInterstitial(unitId_, firstAsk);
    return state_ == State::Loaded && mayShow;
}

void HouseInterstitial::Show() {
    if (!IsLoaded()) return;
    if (!card_.PutUp(network_, HouseAdHost::Card::Interstitial, [this] { CardClosed(); })) {
        // Nowhere to show it: closed at once, so that whoever waits on it goes on.
        state_ = State::Closed;
        network_.Queue(serial_, OnAdClosed);
        return;
    }
    state_ = State::Showing;
    network_.InterstitialShown(unitId_);
    network_.Queue(serial_, OnAdOpening);
}

void HouseInterstitial::Destroy() {
    if (state_ == State::Destroyed) return;
    card_.TakeDown();
    state_ = State::Destroyed;
    // Queued events point at members of this ad, so the network must be told before the object
    // goes.
    network_.Forget(serial_);
}

void HouseInterstitial::Advance(double now) {
    if (state_ == State::Loading && loadTime_ && now + 1e-9 >= *loadTime_) {
        state_ = State::Loaded;
        network_.Queue(serial_, OnAdLoaded);
    } else if (state_ == State::Showing &&
               now - card_.shownTime() + 1e-9 >= network_.closeFallbackSeconds()) {
        network_.log().Warning("house ads: the ad for " + unitId_ + " was not closed within " +
                               std::to_string(static_cast<int>(network_.closeFallbackSeconds())) +
                               " s; treating it as closed");
        card_.TakeDown();
        state_ = State::Closed;
        network_.Queue(serial_, OnAdClosed);
    }
}

void HouseInterstitial::CardClosed() {
    // A close that comes after the time limit has already ended the show must not queue a second
    // closed event.
    if (state_ != State::Showing) return;
    card_.Forget();
    state_ = State::Closed;
    network_.Queue(serial_, OnAdClosed);
}

}  // namespace game
