#include "game/platform/HouseRewardedVideo.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseAdNetwork.hpp"

namespace game {

HouseRewardedVideo::HouseRewardedVideo(HouseAdNetwork& network, std::uint64_t serial)
    : network_(network), serial_(serial) {}

void HouseRewardedVideo::LoadAd(const AdRequest&, const std::string& unitId) {
    switch (state_) {
        case State::Idle:
            state_ = State::Loading;
            unitId_ = unitId;
            loadTime_ = network_.LoadTimeFor(unitId, HouseAdNetwork::Card::RewardedVideo);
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
    HouseAdCard* card = network_.PutCardOnStage(HouseAdNetwork::Card::RewardedVideo);
    if (!card) {
        // Nowhere to play it: closed at once, unwatched, so that whoever waits goes on.
        state_ = State::Idle;
        network_.Queue(serial_, OnAdClosed);
        return;
    }
    card_ = card;
    cardObject_ = card->scene().RefTo(card->object());
    card->OnClosed([this] { CardClosed(); });
    state_ = State::Showing;
    shownTime_ = network_.time();
    rewarded_ = false;
    network_.Queue(serial_, OnAdOpening);
    AdvanceShow(shownTime_);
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
    HouseAdCard* card = Card();
    if (!card) {  // its scene has gone
        Close();
        return;
    }
    const double played = now - shownTime_ + 1e-9;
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
        network_.log_.Warning("house ads: the rewarded video was not closed within " +
                              std::to_string(static_cast<int>(network_.closeFallbackSeconds())) +
                              " s; treating it as closed");
        Close();
    }
}

void HouseRewardedVideo::CardClosed() {
    if (state_ != State::Showing) return;
    card_ = nullptr;
    cardObject_ = {};
    Close();
}

void HouseRewardedVideo::Close() {
    if (HouseAdCard* card = Card()) {
        card->OnClosed(nullptr);
        card->Dismiss();
    }
    card_ = nullptr;
    cardObject_ = {};
    state_ = State::Idle;
    network_.Queue(serial_, OnAdClosed);
}

HouseAdCard* HouseRewardedVideo::Card() const {
    return cardObject_ ? card_ : nullptr;
}

}  // namespace game
