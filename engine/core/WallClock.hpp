#pragma once
// Local wall-clock time in clock ticks: 100 ns units since 0001-01-01 00:00 local time.
#include <cstdint>

namespace engine {

class WallClock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    virtual ~WallClock() = default;
    virtual std::int64_t LocalTicks() const = 0;
};

}  // namespace engine
