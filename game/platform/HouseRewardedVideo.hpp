#pragma once
// The rewarded video of our house network, the one the whole program shares. A request
// loads when the network says so; a shown video is a full-screen house card that plays
// for a set time with its countdown on it. Played to the end it raises the rewarded
// event, and then the closed event when the player closes the card; closed before the
// end, only the closed event. After a close it can be loaded again.
#include <cstdint>
#include <optional>
#include <string>

#include "game/platform/HouseAdUnit.hpp"
#include "game/platform/HouseCardOnStage.hpp"
#include "game/platform/RewardedVideo.hpp"

namespace game {

class HouseAdHost;

class HouseRewardedVideo : public RewardedVideo, public HouseAdUnit {
  public:
    HouseRewardedVideo(HouseAdHost& network, std::uint64_t serial);
    HouseRewardedVideo(const HouseRewardedVideo&) = delete;
    HouseRewardedVideo& operator=(const HouseRewardedVideo&) = delete;

    void LoadAd(const AdRequest& request, const std::string& unitId) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;
    void Advance(double now) override;

    std::uint64_t serial() const { return serial_; }

  private:
    enum class State { Idle, Loading, Loaded, Showing };

    void AdvanceShow(double now);
    void CardClosed();
    // The show ends: the card goes (if it is still up) and the closed event follows.
    void Close();

    HouseAdHost& network_;
    std::uint64_t serial_;
    std::string unitId_;
    State state_ = State::Idle;
    std::optional<double> loadTime_;
    bool rewarded_ = false;
    HouseCardOnStage card_;
};

}  // namespace game
