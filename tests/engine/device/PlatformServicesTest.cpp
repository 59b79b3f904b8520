// The device services: only plain web links are opened, local time in clock ticks, and
// repeatable random numbers.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SeededRandom.hpp"
#include "engine/core/SystemWallClock.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/device/RecordingPlatform.hpp"

namespace {

struct LinkCase {
    const char* address;
    bool opened;
};

class Link : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Link, IsOpenedOnlyWhenAPlainWebAddress) {
    const LinkCase c = GetParam();
    engine::MemoryLog log;
    engine::RecordingPlatform platform(log);
    EXPECT_EQ(platform.OpenLink(c.address), c.opened);
    EXPECT_EQ(platform.opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "refused to open"), !c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, Link,
    ::testing::Values(
        LinkCase{"https://example.com", true}, LinkCase{"http://example.com/page?x=1#top", true},
        LinkCase{"HTTPS://Example.com", true}, LinkCase{"", false}, LinkCase{"example.com", false},
        LinkCase{"https://", false}, LinkCase{"https:///etc", false},
        LinkCase{"ftp://example.com", false}, LinkCase{"file:///etc/passwd", false},
        LinkCase{"javascript:alert(1)", false}, LinkCase{" https://example.com", false},
        LinkCase{"https://exa mple.com", false}, LinkCase{"https://example.com\n--flag", false},
        LinkCase{"https://example.com\x7f", false}));

TEST(WallClock, CountsTicksOfLocalTimeSinceTheYearOne) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // 719162 days from 0001-01-01 to 1970-01-01.
    const double expected = (719162.0 * 86400.0 + static_cast<double>(now) + local.tm_gmtoff) * 1e7;
    const double ticks = static_cast<double>(engine::SystemWallClock().LocalTicks());
    EXPECT_NEAR(ticks, expected, 2.0 * engine::WallClock::kTicksPerSecond);
}

TEST(WallClock, AManualClockMovesOnlyWhenTold) {
    engine::ManualWallClock clock(1000);
    EXPECT_EQ(clock.LocalTicks(), 1000);
    clock.Advance(0.5);
    EXPECT_EQ(clock.LocalTicks(), 1000 + engine::WallClock::kTicksPerSecond / 2);
}

TEST(SeededRandom, IsRepeatableAndWithinZeroAndOne) {
    engine::SeededRandom first(7), second(7), other(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float a = first.Uniform01();
        EXPECT_GE(a, 0.0f);
        EXPECT_LE(a, 1.0f);
        EXPECT_EQ(a, second.Uniform01());
        differs = differs || a != other.Uniform01();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
