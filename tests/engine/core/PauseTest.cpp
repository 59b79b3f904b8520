// A paused scene stands still: no physics, no ticks, its clock stopped so that delayed
// calls and sequences keep their remaining time. Objects that keep running while paused
// (a pause panel, a curtain) go on, on a clock of their own, and only their controls
// answer.
#include <gtest/gtest.h>

#include "engine/scene/Scene.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using test::Probe;

class PausedWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.Load(test::kWorld));
        h.Object("Zone").SetRunsWhilePaused(true);
        h.Frames(5);
    }
    EngineHarness h;
};

TEST_F(PausedWorld, StopsPhysicsTicksAndTheClock) {
    Probe& ball = h.ProbeOf("Ball");
    const engine::Vec3 at = h.Object("Ball").position();
    const int ticks = ball.frameTicks, fixed = ball.fixedTicks, late = ball.lateTicks;
    const double time = h.scene().time();
    h.scene().SetPaused(true);
    h.Frames(60);
    EXPECT_EQ(h.Object("Ball").position().y, at.y);
    EXPECT_EQ(ball.frameTicks, ticks);
    EXPECT_EQ(ball.fixedTicks, fixed);
    EXPECT_EQ(ball.lateTicks, late);
    EXPECT_EQ(h.scene().time(), time);
    h.scene().SetPaused(false);
    h.Frames(5);
    EXPECT_LT(h.Object("Ball").position().y, at.y);
    EXPECT_EQ(ball.frameTicks, ticks + 5);
}

TEST_F(PausedWorld, APlannedCallKeepsItsRemainingTimeThroughThePause) {
    Probe& ball = h.ProbeOf("Ball");
    ball.Invoke("Ping", 0.5f);
    h.Frames(15);  // a quarter of a second
    h.scene().SetPaused(true);
    h.Frames(120);
    EXPECT_EQ(ball.pings, 0);
    h.scene().SetPaused(false);
    h.Frames(14);
    EXPECT_EQ(ball.pings, 0);
    h.Frames(2);
    EXPECT_EQ(ball.pings, 1);
}

TEST_F(PausedWorld, ObjectsThatRunWhilePausedGoOnWithTheirOwnClock) {
    Probe& zone = h.ProbeOf("Zone");
    const int ticks = zone.frameTicks;
    h.scene().SetPaused(true);
    ASSERT_TRUE(zone.Call("Countdown"));
    h.Frames(61);
    EXPECT_EQ(zone.frameTicks, ticks + 61);
    EXPECT_EQ(h.Count("zone: countdown 1"), 1);
}

TEST_F(PausedWorld, OnlyTheControlsThatRunWhilePausedAnswer) {
    h.scene().SetPaused(true);
    h.input.Tap("PingButton");
    h.Frames(1);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning,
                               "the button stands still while the scene is paused"));
}

}  // namespace
