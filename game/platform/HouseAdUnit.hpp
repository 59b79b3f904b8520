#pragma once
// What the house network keeps alive and moves on at the start of every frame: its
// interstitials, its banners and its rewarded video.
namespace game {

class HouseAdUnit {
  public:
    virtual ~HouseAdUnit() = default;
    // The network's frame start, at network time `now`: due loads complete, shows run on.
    virtual void Advance(double now) = 0;
};

}  // namespace game
