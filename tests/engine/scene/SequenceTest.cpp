// Timed sequences and delayed or repeated calls: when they run, and that they end with
// their component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using test::Probe;
using ::testing::ElementsAre;

// Runs frames until the journal holds `line`; returns the frame it appeared in, or -1.
int FrameOf(EngineHarness& h, const std::string& line, float frameSeconds, int limit = 400) {
    for (int frame = 1; frame <= limit; ++frame) {
        h.Frames(1, frameSeconds);
        if (h.Count(line) > 0) return frame;
    }
    return -1;
}

TEST(Sequence, RunsAtOnceUpToItsFirstWait) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    h.journal.clear();
    ball.Call("Countdown");
    EXPECT_THAT(h.journal, ElementsAre("ball: countdown 2"));
    EXPECT_EQ(ball.RunningSequences(), 1);
}

struct WaitCase {
    float frameSeconds;
    int firstStepFrame;   // after a wait of 1 s
    int secondStepFrame;  // after 0.5 s more
};

class SequenceWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWait, ResumesOnTheFirstFrameAfterTheWaitHasPassed) {
    const WaitCase c = GetParam();
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.StartSequence(ball.Steps({1.0f, 0.5f}));
    const int first = FrameOf(h, "ball: step 1", c.frameSeconds);
    EXPECT_EQ(first, c.firstStepFrame);
    EXPECT_EQ(first + FrameOf(h, "ball: step 2", c.frameSeconds), c.secondStepFrame);
    EXPECT_EQ(ball.RunningSequences(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceWait,
                         ::testing::Values(WaitCase{1.0f / 60.0f, 60, 90},
                                           WaitCase{1.0f / 30.0f, 30, 45}, WaitCase{0.02f, 50, 75},
                                           WaitCase{0.05f, 20, 30}, WaitCase{0.1f, 10, 15},
                                           WaitCase{0.25f, 4, 6}));

TEST(Sequence, AWaitBegunThisFrameNeverResumesThisFrame) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    Probe& zone = h.ProbeOf("Zone");
    // Zero waits, begun in a frame tick, a late tick, and by a resumed sequence itself.
    ball.onUpdate = [](Probe& p) {
        if (p.frameTicks == 1) p.StartSequence(p.Steps({0.0f}));
    };
    zone.onLateUpdate = [](Probe& p) {
        if (p.lateTicks == 1) p.StartSequence(p.Steps({0.0f}));
    };
    h.Frames(1);
    EXPECT_THAT(h.journal, ::testing::IsSupersetOf({"ball: step 0", "zone: step 0"}));
    EXPECT_EQ(h.Count("ball: step 1") + h.Count("zone: step 1"), 0);
    h.Frames(1);
    EXPECT_EQ(h.Count("ball: step 1"), 1);
    EXPECT_EQ(h.Count("zone: step 1"), 1);

    h.journal.clear();
    ball.onUpdate = nullptr;
    ball.StartSequence(ball.Steps({0.0f, 0.0f, 0.0f}));
    for (int i = 0; i < 3; ++i) h.Frames(1);
    EXPECT_THAT(h.JournalOf("ball"), ElementsAre("step 0", "step 1", "step 2", "step 3"));
    EXPECT_EQ(h.Count("ball: step 3"), 1);
}

TEST(DelayedCall, RunsOnTheFirstFrameAtOrAfterItsTime) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.Invoke("Ping", 0.5f);
    EXPECT_TRUE(ball.IsInvoking("Ping"));
    EXPECT_EQ(FrameOf(h, "ball: ping", 1.0f / 60.0f), 30);
    h.Frames(60);
    EXPECT_EQ(ball.pings, 1);
    EXPECT_FALSE(ball.IsInvoking("Ping"));
}

TEST(DelayedCall, IsOnTimeWithFrameLengthsThatFloatsCannotHoldExactly) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.ProbeOf("Ball").Invoke("Ping", 1.0f);
    EXPECT_EQ(FrameOf(h, "ball: ping", 0.02f), 50);
}

struct RepeatCase {
    float delay;
    float rate;
    int frames;
    int calls;
};

class RepeatedCall : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedCall, RunsAtItsRateButAtMostOncePerFrame) {
    const RepeatCase c = GetParam();
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.InvokeRepeating("Ping", c.delay, c.rate);
    h.Frames(c.frames);
    EXPECT_EQ(ball.pings, c.calls);
    EXPECT_TRUE(ball.IsInvoking("Ping"));
}

INSTANTIATE_TEST_SUITE_P(Rates, RepeatedCall,
                         ::testing::Values(RepeatCase{0.0f, 0.005f, 10, 10},  // faster than frames
                                           RepeatCase{0.0f, 1.0f / 60.0f, 60, 60},
                                           RepeatCase{0.1f, 0.25f, 60, 4},  // 0.1, 0.35, 0.6, 0.85
                                           RepeatCase{2.0f, 0.1f, 60, 0}));

TEST(DelayedCall, CancelByNameStopsOnlyThatHandler) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.InvokeRepeating("Ping", 0.0f, 0.1f);
    ball.Invoke("Ping", 0.5f);
    ball.Invoke("Jump", 0.5f);
    h.Frames(3);
    ball.CancelInvoke("Ping");
    EXPECT_FALSE(ball.IsInvoking("Ping"));
    EXPECT_TRUE(ball.IsInvoking("Jump"));
    h.Frames(60);
    EXPECT_EQ(ball.pings, 1);
    EXPECT_EQ(h.Count("ball: jump"), 1);
}

TEST(DelayedCall, ARepeatedCallMayCancelItselfOrStartAnother) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.onLateUpdate = [](Probe& p) {
        if (p.pings == 3 && p.IsInvoking("Ping")) {
            p.CancelInvoke("Ping");
            p.Invoke("Jump", 0.0f);
        }
    };
    ball.InvokeRepeating("Ping", 0.0f, 1.0f / 60.0f);
    h.Frames(20);
    EXPECT_EQ(ball.pings, 3);
    EXPECT_EQ(h.Count("ball: jump"), 1);
}

TEST(DelayedCall, AnUnknownHandlerIsAWarningAndNothingElse) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.Invoke("Bounce", 0.1f);
    EXPECT_FALSE(ball.IsInvoking("Bounce"));
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Warning, "no handler 'Bounce' on Probe of 'Ball'"));
    h.Frames(20);
}

TEST(Sequence, SequencesAndCallsEndWithTheirComponent) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.Call("Countdown");
    ball.Invoke("Ping", 1.5f);
    ball.InvokeRepeating("Jump", 0.5f, 0.5f);
    h.scene().Remove(h.Object("Ball"));
    h.Frames(1);
    h.journal.clear();
    h.Frames(200);
    EXPECT_THAT(h.journal, ::testing::IsEmpty());
}

TEST(Sequence, AComponentRemovingItselfFromItsSequenceEndsTheSequence) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    h.journal.clear();
    ball.StartSequence(ball.Steps({0.1f, 0.1f}));
    ball.onLateUpdate = [](Probe& p) {
        if (p.RunningSequences() == 1 && p.lateTicks == 7) p.Call("RemoveSelf");
    };
    h.Frames(30);
    EXPECT_THAT(h.JournalOf("ball"), ElementsAre("step 0", "step 1", "destroy"));
}

}  // namespace
