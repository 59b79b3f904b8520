// The time of a reward chest: when a wait is over (to the millisecond, and at once when
// the clock was set back, and always for a chest never opened), how a countdown reads, and
// which stored stamps count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/ads/ChestTime.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using namespace game::chest;

// Ticks in one millisecond, which makes a tick 100 nanoseconds.
constexpr std::uint64_t kMs = 10'000;  // clock ticks
// An arbitrary large time in ticks; the tests only use distances from it.
constexpr std::uint64_t kStamp = 639'000'000'000'000'000ULL;

TEST(ChestTime, AWaitIsOverOneMillisecondAfterItsEnd) {
    // The wait is 300000 ms, five minutes. At its exact end zero seconds are left, and zero is not
    // yet ready.
    EXPECT_EQ(SecondsLeft(300'000.0f, kStamp, kStamp + 300'000 * kMs), 0.0f);
    EXPECT_FALSE(IsReady(SecondsLeft(300'000.0f, kStamp, kStamp + 300'000 * kMs)));
    // One tick short of 300001 ms. The part of a millisecond is dropped, so this still counts as
    // 300000 and the chest stays shut; the next tick opens it.
    EXPECT_FALSE(IsReady(SecondsLeft(300'000.0f, kStamp, kStamp + 300'001 * kMs - 1)))
        << "part of a millisecond does not count";
    EXPECT_TRUE(IsReady(SecondsLeft(300'000.0f, kStamp, kStamp + 300'001 * kMs)));
}

TEST(ChestTime, NoWaitIsOverOneMillisecondAfterTheStamp) {
    EXPECT_FALSE(IsReady(SecondsLeft(0.0f, kStamp, kStamp)));
    EXPECT_TRUE(IsReady(SecondsLeft(0.0f, kStamp, kStamp + kMs)));
}

TEST(ChestTime, AStampLaterThanNowIsReadyAtOnce) {
    // The wait of 1e9 ms is more than eleven days, so readiness cannot come from the wait running
    // out. Both the smallest step back, one tick, and the largest, to zero, are tried.
    EXPECT_TRUE(IsReady(SecondsLeft(1.0e9f, kStamp, kStamp - 1)));
    EXPECT_TRUE(IsReady(SecondsLeft(1.0e9f, kStamp, 0)));
}

// --clock 0001-01-01T00:00:00 puts the clock at tick 0, the stamp of a chest never opened.
TEST(ChestTime, AtTheFirstTickOfYearOneANeverOpenedChestIsReadyAndAnOpenedOneWaits) {
    const engine::ManualWallClock yearOne(0);
    EXPECT_TRUE(IsReady(SecondsLeft(300'000.0f, kNeverOpened, Now(yearOne))));
    const std::uint64_t opened = Now(yearOne);
    EXPECT_NE(opened, kNeverOpened);
    EXPECT_FALSE(IsReady(SecondsLeft(300'000.0f, opened, Now(yearOne))));
}

struct CountdownCase {
    const char* name;
    float secondsLeft;
    const char* text;
};

void PrintTo(const CountdownCase& c, std::ostream* out) {
    *out << c.name;
}

class CountdownTest : public testing::TestWithParam<CountdownCase> {};

// Rounding has to come first: 119.7 becomes 120 and reads "2m 0s". Splitting first would leave 1
// minute and 59.7 seconds, which rounds to "1m 60s". Minutes are not carried into hours, so 3725
// gives 62 minutes and 5 seconds.
TEST_P(CountdownTest, RoundsTheSecondsThenSplitsThem) {
    EXPECT_EQ(CountdownText(GetParam().secondsLeft), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownTest,
    testing::Values(CountdownCase{"JustUnderTwoMinutesIsTwoMinutes", 119.7f, "2m 0s"},
                    CountdownCase{"SecondsRoundDown", 65.2f, "1m 5s"},
                    CountdownCase{"SecondsRoundUp", 9.6f, "0m 10s"},
                    CountdownCase{"FreeChestJustOpened", 49.983f, "0m 50s"},
                    CountdownCase{"UnderHalfASecond", 0.4f, "0m 0s"},
                    CountdownCase{"Nothing", 0.0f, "0m 0s"},
                    CountdownCase{"HalfAnHour", 1800.0f, "30m 0s"},
                    CountdownCase{"OverAnHourStaysInMinutes", 3725.0f, "62m 5s"}),
    test::CaseName{});

struct StampCase {
    const char* name;
    const char* stored;  // nullptr: no key
    // Zero is the answer for a missing key as well as for text that is not a plain number.
    std::uint64_t stamp;
};

void PrintTo(const StampCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredStampTest : public testing::TestWithParam<StampCase> {};

TEST_P(StoredStampTest, ReadsOnlyAPlainUnsignedNumber) {
    engine::MemoryLog log;
    engine::PreferenceStore store(log);
    // With nullptr nothing is stored, which keeps a missing key apart from an empty value.
    if (GetParam().stored) store.SetString("LastChestOpen2", GetParam().stored);
    EXPECT_EQ(ReadStamp(store, "LastChestOpen2"), GetParam().stamp);
}

// "Largest" is the highest 64-bit value; one more must read as 0 rather than wrap or stop at the
// limit. Signs and leading spaces are refused too, although strtoull would accept them.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredStampTest,
    testing::Values(StampCase{"Missing", nullptr, 0}, StampCase{"Empty", "", 0},
                    StampCase{"Ticks", "639028656125166166", 639028656125166166ULL},
                    StampCase{"Largest", "18446744073709551615",
                              std::numeric_limits<std::uint64_t>::max()},
                    StampCase{"TooLarge", "18446744073709551616", 0},
                    StampCase{"Negative", "-5", 0}, StampCase{"Signed", "+5", 0},
                    StampCase{"Words", "yesterday", 0}, StampCase{"TrailingText", "123abc", 0},
                    StampCase{"Spaces", " 123", 0}, StampCase{"Decimal", "12.5", 0}),
    test::CaseName{});

TEST(ChestTime, AStampIsWrittenAsDecimalTextAndSaved) {
    engine::MemoryLog log;
    engine::PreferenceStore store(log);
    WriteStamp(store, "LastChestOpen", 639028656125166166ULL);
    EXPECT_EQ(store.GetString("LastChestOpen"), "639028656125166166");
    // WriteStamp saves by itself, so the caller need not save the store afterwards.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

}  // namespace
