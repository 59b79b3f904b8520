#include "game/platform/ClockDate.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/WallClock.hpp"

namespace game {

namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;
constexpr std::int64_t kSecondsPerDay = 86400;

struct Moment {
    std::chrono::year_month_day day;
    std::int64_t secondOfDay;
};

Moment MomentOf(std::int64_t ticks) {
    const std::int64_t seconds =
        std::clamp<std::int64_t>(ticks, 0, kLastClockTick) / engine::WallClock::kTicksPerSecond;
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::chrono::sys_days date{std::chrono::days{days - kDaysBeforeUnixEpoch}};
    return {std::chrono::year_month_day{date}, seconds % kSecondsPerDay};
}

}  // namespace

std::string ClockDateTime(std::int64_t ticks) {
    const Moment at = MomentOf(ticks);
    char text[40];
    // A secondOfDay of 43205 prints as 12:00:05: 43205 / 3600 is 12, 720 % 60 is 0 and 43205 % 60
    // is 5.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(at.day.year()), static_cast<unsigned>(at.day.month()),
                  static_cast<unsigned>(at.day.day()),
                  static_cast<long long>(at.secondOfDay / 3600),
                  static_cast<long long>(at.secondOfDay / 60 % 60),
                  static_cast<long long>(at.secondOfDay % 60));
    return text;
}

std::string ClockDay(std::int64_t ticks) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Moment at = MomentOf(ticks);
    const unsigned month = static_cast<unsigned>(at.day.month());
    // Months count from 1 and the table from 0; the remainder keeps the index inside the table.
    // The day is not padded.
    return std::to_string(static_cast<unsigned>(at.day.day())) + " " + kMonths[(month - 1) % 12] +
           " " + std::to_string(static_cast<int>(at.day.year()));
}

}  // namespace game
