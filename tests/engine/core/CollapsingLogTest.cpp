// The log's collapsing of identical lines: a run of one line becomes its first line and one
// "(repeated N times)" ("(repeated once)") line when the run ends (another line, a flush, the log's
// end), and a report every 10 seconds of the clock while the run goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CollapsingLog.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"

namespace {

using Lines = std::vector<std::string>;

class CollapsingLogTest : public testing::Test {
  protected:
    Lines Written() const {
        Lines texts;
        for (const auto& line : out.lines) texts.push_back(line.text);
        return texts;
    }
    // One line a frame at 50 frames a second.
    void Frames(int count, const char* line) {
        for (int i = 0; i < count; ++i) {
            log.Warning(line);
            clock.Advance(0.02);
        }
    }

    engine::MemoryLog out;
    engine::ManualWallClock clock{1'000'000};
    engine::CollapsingLog log{out, clock};
};

TEST_F(CollapsingLogTest, DifferentLinesPassAsTheyAre) {
    log.Info("a");
    log.Info("b");
    log.Info("a");
    EXPECT_EQ(Written(), (Lines{"a", "b", "a"}));
}

TEST_F(CollapsingLogTest, ARunBecomesItsFirstLineAndItsCountWhenAnotherLineComes) {
    Frames(5, "Unlocked level5");
    EXPECT_EQ(Written(), Lines{"Unlocked level5"}) << "the count waits for the run's end";
    log.Info("next level");
    EXPECT_EQ(Written(), (Lines{"Unlocked level5", "(repeated 4 times)", "next level"}));
    EXPECT_EQ(out.lines[1].level, engine::LogLevel::Warning) << "the count has the run's level";
}

TEST_F(CollapsingLogTest, TheSameTextAtAnotherLevelIsAnotherLine) {
    log.Info("x");
    log.Warning("x");
    log.Warning("x");
    log.Flush();
    EXPECT_EQ(Written(), (Lines{"x", "x", "(repeated once)"}));
}

TEST_F(CollapsingLogTest, AFlushOrTheLogsEndWritesTheCountOnce) {
    {
        engine::CollapsingLog scoped(out, clock);
        scoped.Warning("y");
        scoped.Warning("y");
        scoped.Flush();
        scoped.Flush();
        scoped.Warning("y");
    }
    EXPECT_EQ(Written(), (Lines{"y", "(repeated once)", "(repeated once)"}));
}

TEST_F(CollapsingLogTest, ALongRunIsReportedEveryTenSecondsOfTheClock) {
    Frames(50 * 25, "Unlocked helper");  // 25 seconds
    log.Flush();
    EXPECT_EQ(Written(), (Lines{"Unlocked helper", "(repeated 500 times)", "(repeated 500 times)",
                                "(repeated 249 times)"}));
}

TEST_F(CollapsingLogTest, AClockSetBackReportsTheRunAtOnce) {
    log.Warning("z");
    clock.Advance(-60.0);
    log.Warning("z");
    EXPECT_EQ(Written(), (Lines{"z", "(repeated once)"}));
}

}  // namespace
