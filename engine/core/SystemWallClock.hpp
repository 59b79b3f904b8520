#pragma once
// The machine's clock, in local time.
#include "engine/core/WallClock.hpp"

namespace engine {

class SystemWallClock : public WallClock {
  public:
    std::int64_t LocalTicks() const override;
};

}  // namespace engine
