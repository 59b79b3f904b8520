/*
 * Shifts the system clock's time since 1970 to ticks since year 1 and adds the local zone's offset
 * from UTC.
 */
#include "engine/core/SystemWallClock.hpp"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719162;
constexpr std::int64_t kSecondsPerDay = 86400;
}  // namespace

std::int64_t SystemWallClock::LocalTicks() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC, daylight saving included, so local ticks jump when the clocks change.
    const std::int64_t utcOffset = local.tm_gmtoff;
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // 100 ns make one tick.
    const std::int64_t unixTicks = sinceEpoch / 100;
    return (kDaysToUnixEpoch * kSecondsPerDay + utcOffset) * kTicksPerSecond + unixTicks;
}

}  // namespace engine
