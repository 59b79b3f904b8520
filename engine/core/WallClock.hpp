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

// The machine's clock, in local time.
class SystemWallClock : public WallClock {
public:
    std::int64_t LocalTicks() const override;
};

// A clock that only moves when told to, for headless runs and tests.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t LocalTicks() const override { return ticks_; }
    void Advance(double seconds) {
        ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond);
    }

private:
    std::int64_t ticks_;
};

}  // namespace engine
