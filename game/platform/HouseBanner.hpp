#pragma once
// One banner of our house network: once loaded it puts the house banner card at the
// bottom of the interface of the scene on screen, and takes it down when destroyed.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/ObjectRef.hpp"
#include "game/platform/BannerView.hpp"
#include "game/platform/HouseAdUnit.hpp"

namespace game {

class HouseAdHost;

class HouseBanner : public BannerView, public HouseAdUnit {
  public:
    HouseBanner(HouseAdHost& network, std::uint64_t serial, std::string unitId);
    ~HouseBanner() override;
    HouseBanner(const HouseBanner&) = delete;
    HouseBanner& operator=(const HouseBanner&) = delete;

    void LoadAd(const AdRequest& request) override;
    void Destroy() override;
    void Advance(double now) override;

    std::uint64_t serial() const { return serial_; }
    bool shown() const { return static_cast<bool>(card_); }

  private:
    enum class State { Created, Loading, Shown, Destroyed };

    HouseAdHost& network_;
    std::uint64_t serial_;
    std::string unitId_;
    State state_ = State::Created;
    std::optional<double> loadTime_;
    engine::ObjectRef card_;
};

}  // namespace game
