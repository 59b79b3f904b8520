#pragma once
// A clock that only moves when told to, for headless runs and tests.
#include "engine/core/WallClock.hpp"

namespace engine {

class ManualWallClock : public WallClock {
  public:
    explicit ManualWallClock(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t LocalTicks() const override { return ticks_; }
    void Advance(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }

  private:
    std::int64_t ticks_;
};

}  // namespace engine
