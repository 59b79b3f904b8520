#pragma once
// One interstitial of our house network: it loads when the network says so, is shown as a
// house ad card in the scene on screen, and closes when the player taps the card's close
// button — or, as a fallback, when it has been on screen too long without being closed.
#include <cstdint>
#include <optional>
#include <string>

#include "game/platform/HouseAdUnit.hpp"
#include "game/platform/HouseCardOnStage.hpp"
#include "game/platform/InterstitialAd.hpp"

namespace game {

class HouseAdHost;

class HouseInterstitial : public InterstitialAd, public HouseAdUnit {
  public:
    HouseInterstitial(HouseAdHost& network, std::uint64_t serial, std::string unitId);
    ~HouseInterstitial() override;
    HouseInterstitial(const HouseInterstitial&) = delete;
    HouseInterstitial& operator=(const HouseInterstitial&) = delete;

    void LoadAd(const AdRequest& request) override;
    // False also while the network's pacing holds full-screen ads back.
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;

    void Advance(double now) override;
    std::uint64_t serial() const { return serial_; }

  private:
    enum class State { Created, Loading, Loaded, Showing, Closed, Destroyed };

    void CardClosed();

    HouseAdHost& network_;
    std::uint64_t serial_;
    std::string unitId_;
    State state_ = State::Created;
    std::optional<double> loadTime_;
    // The first question about this ad counts for the pacing (the death screen asks once).
    mutable bool asked_ = false;
    HouseCardOnStage card_;
};

}  // namespace game
