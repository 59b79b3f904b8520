// Dates of clock ticks as the services file and the achievements panel show them, also for
// times outside the years 1 to 9999 (a hand-edited file), which show as the nearer end.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/platform/ClockDate.hpp"
#include "tests/support/CaseName.hpp"

namespace {

struct DateCase {
    const char* name;
    std::int64_t ticks;
    const char* dateTime;
    const char* day;
};

constexpr std::int64_t kNewYear2026 = 639'028'656'000'000'000;  // 2026-01-01 12:00

const DateCase kDates[] = {
    {"ANoonIn2026", kNewYear2026 + 50'000'000, "2026-01-01 12:00:05", "1 Jan 2026"},
    {"TheFirstTick", 0, "0001-01-01 00:00:00", "1 Jan 1"},
    {"TheLastTick", game::kLastClockTick, "9999-12-31 23:59:59", "31 Dec 9999"},
    {"TheSmallestTime", std::numeric_limits<std::int64_t>::min(), "0001-01-01 00:00:00", "1 Jan 1"},
    {"JustBeforeYearOne", -1, "0001-01-01 00:00:00", "1 Jan 1"},
    {"TheLargestTime", std::numeric_limits<std::int64_t>::max(), "9999-12-31 23:59:59",
     "31 Dec 9999"},
};

class ClockDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ClockDateTest, ShowsTheDayOfTheYearsOneTo9999) {
    EXPECT_EQ(game::ClockDateTime(GetParam().ticks), GetParam().dateTime);
    EXPECT_EQ(game::ClockDay(GetParam().ticks), GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockDateTest, testing::ValuesIn(kDates), test::CaseName{});

}  // namespace
