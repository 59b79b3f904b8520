#include "game/platform/HouseRewardedVideo.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseAdHost.hpp"

namespace game {

HouseRewardedVideo::HouseRewardedVideo(HouseAdHost& network, std::uint64_t serial)
    : network_(network), serial_(serial) {}

void HouseRewardedVideo::LoadAd(const AdRequest&, const std::string& unitId) {
    switch (state_) {
        case State::Idle:
            state_ = State::Loading;
            unitId_ = unitId;
            loadTime_ = network_.LoadTimeFor(unitId, HouseAdHost::Card::RewardedVideo);
            return;
        case State::Loaded:
            // Already there: whoever asks now hears of it at the next frame.
            network_.Queue(serial_, OnAdLoaded);
            return;
        case State::Loading:
        case State::Showing:
            return;
    }
}

void HouseRewardedVideo::Show() {
    if (state_ != State::Loaded) return;
    if (!card_.PutUp(network_, HouseAdHost::Card::RewardedVideo, [this] { CardClosed(); })) {
        // Nowhere to play it: closed at once, unwatched, so that whoever waits goes on.
        state_ = State::Idle;
        network_.Queue(serial_, OnAdClosed);
        return;
    }
    state_ = State::Showing;
    rewarded_ = false;
    network_.Queue(serial_, OnAdOpening);
    AdvanceShow(card_.shownTime());
}

void HouseRewardedVideo::Advance(double now) {
    if (state_ == State::Loading && loadTime_ && now + 1e-9 >= *loadTime_) {
        state_ = State::Loaded;
        network_.Queue(serial_, OnAdLoaded);
    } else if (state_ == State::Showing) {
        AdvanceShow(now);
    }
}

void HouseRewardedVideo::AdvanceShow(double now) {
    HouseAdCard* card = card_.card();
    if (!card) {  // its scene has gone
        Close();
        return;
    }
    const double played = now - card_.shownTime() + 1e-9;
    const double length = network_.rewardedVideoSeconds();
    if (!rewarded_ && played >= length) {
        rewarded_ = true;
        network_.Queue(serial_, OnAdRewarded);
    }
    if (rewarded_) {
        card->SetCountdown("Reward earned!");
    } else {
        card->SetCountdown("Reward in " +
                           std::to_string(static_cast<int>(std::ceil(length - played))) + " s");
    }
    if (played >= network_.closeFallbackSeconds()) {
        network_.log().Warning("house ads: the rewarded video was not closed within " +
                               std::to_string(static_cast<int>(network_.closeFallbackSeconds())) +
                               " s; treating it as closed");
        Close();
    }
}

void HouseRewardedVideo::CardClosed() {
    if (state_ != State::Showing) return;
    // Forgotten first, so that the take-down in Close finds no card and leaves the closing one
    // alone.
    card_.Forget();
    Close();
}

void HouseRewardedVideo::Close() {
    card_.TakeDown();
    state_ = State::Idle;
    network_.Queue(serial_, OnAdClosed);
}

}  // namespace game
