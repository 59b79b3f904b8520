// Timed sequences and delayed or repeated calls: when they run, that they end with their
// component, that a handle cancels one sequence alone, and that a failure ends only its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using test::Probe;
using ::testing::ElementsAre;

// Runs frames until the journal holds `line`; returns the frame it appeared in, or -1.
int FrameOf(EngineHarness& h, const std::string& line, float frameSeconds, int limit = 400) {
    // Frames are counted from this call, not from the start of the scene. A line already in the
    // journal beforehand would give 1, so callers wait for lines not yet written.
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
    EXPECT_TRUE(ball.Call("Countdown"));
    // No frame has run since the call, so the line can only come from the part of the sequence
    // before its first wait.
    EXPECT_THAT(h.journal, ElementsAre("ball: countdown 2"));
    EXPECT_EQ(ball.RunningSequences(), 1);
}

// Both frame numbers count from the start of the sequence.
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
    // The second search starts where the first ended, so the two are added: at 1/60 s, 60 frames
    // and then 30 more make 90.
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
        // The counter check starts the sequence in one frame only; otherwise each later tick would
        // start another and spoil the counts.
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
    // Step 0 is written at the start, and each of the three zero waits then costs one frame, so
    // step 3 comes in the third.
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
    // Running well past the call shows that it happens once and is then forgotten.
    h.Frames(60);
    EXPECT_EQ(ball.pings, 1);
    EXPECT_FALSE(ball.IsInvoking("Ping"));
}

TEST(DelayedCall, IsOnTimeWithFrameLengthsThatFloatsCannotHoldExactly) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    // The float nearest to 0.02 lies slightly below it, so 50 such frames add up to just under 1
    // s. A strict comparison would make the call in frame 51.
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

// Calls missed within a frame are not made up later: at a rate of 0.005 s several fall due in each
// frame, yet 10 frames give 10 calls. A repeated call stays pending until cancelled, even when its
// delay has not passed yet.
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

// In the third case the fifth call would be due at 1.1 s, after the 60 frames have ended.
INSTANTIATE_TEST_SUITE_P(Rates, RepeatedCall,
                         ::testing::Values(RepeatCase{0.0f, 0.005f, 10, 10},  // faster than frames
                                           RepeatCase{0.0f, 1.0f / 60.0f, 60, 60},
                                           RepeatCase{0.1f, 0.25f, 60, 4},  // 0.1, 0.35, 0.6, 0.85
                                           RepeatCase{2.0f, 0.1f, 60, 0}));

// Waits, then asks for a call of `target`'s Ping at once.
engine::Sequence PingAfter(Probe& target, float wait) {
    co_await engine::Wait{wait};
    target.Invoke("Ping", 0.0f);
}

// Due calls go through the objects in creation order: one asked for by an earlier object's
// call runs in the same frame on a later object, in the next frame on an earlier one; one
// whose object is paused waits, and one whose object goes is dropped with it.
TEST(DelayedCall, ACallAskedForDuringTheCallsRunsByTheOrderOfTheObjects) {
    struct Case {
        const char* what;
        bool laterAsksEarlier;
        int pingFrame;
    };
    const Case cases[] = {{"an earlier object asks a later one", false, 30},
                          {"a later object asks an earlier one", true, 31}};
    for (const Case& c : cases) {
        EngineHarness h;
        ASSERT_TRUE(h.Load(test::kWorld));
        Probe* earlier = &h.ProbeOf("Ball");
        Probe* later = &h.ProbeOf("Zone");
        if (earlier->object().id() > later->object().id()) std::swap(earlier, later);
        Probe& asking = c.laterAsksEarlier ? *later : *earlier;
        Probe& asked = c.laterAsksEarlier ? *earlier : *later;
        asking.StartSequence(PingAfter(asked, 0.5f));
        EXPECT_EQ(FrameOf(h, asked.label + ": ping", 1.0f / 60.0f), c.pingFrame) << c.what;
        EXPECT_EQ(asked.pings, 1) << c.what;
    }
}

TEST(DelayedCall, WaitsWhileTheSceneIsPausedAndGoesWithItsObject) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    Probe& zone = h.ProbeOf("Zone");
    ball.InvokeRepeating("Ping", 0.0f, 0.1f);
    zone.InvokeRepeating("Ping", 0.0f, 0.1f);
    h.Frames(1);
    ASSERT_EQ(ball.pings, 1);
    h.scene().SetPaused(true);
    h.Frames(30);
    EXPECT_EQ(ball.pings, 1);
    h.scene().SetPaused(false);
    h.Frames(6);  // the clock stood: the next call is due 0.1 s after the first
    EXPECT_EQ(ball.pings, 2);
    const int zonePings = zone.pings;
    h.scene().Remove(ball.object());
    h.Frames(30);
    EXPECT_NEAR(zone.pings - zonePings, 5, 1) << "the other object's calls go on";
}

TEST(DelayedCall, CancelByNameStopsOnlyThatHandler) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.InvokeRepeating("Ping", 0.0f, 0.1f);
    ball.Invoke("Ping", 0.5f);
    ball.Invoke("Jump", 0.5f);
    h.Frames(3);
    // The repeated call has run once, in the first frame, and is next due at 0.1 s. Cancelling by
    // name drops both it and the single "Ping" due at 0.5 s, so the count stays at 1, while "Jump"
    // still comes.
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
        // `pings` stays at 3 after the cancel, so without the `IsInvoking` check every later tick
        // would ask for another "Jump".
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
    // These frames run past the 0.1 s delay, so a call queued despite the warning would come due
    // here.
    h.Frames(20);
}

TEST(Sequence, SequencesAndCallsEndWithTheirComponent) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    EXPECT_TRUE(ball.Call("Countdown"));
    ball.Invoke("Ping", 1.5f);
    ball.InvokeRepeating("Jump", 0.5f, 0.5f);
    h.scene().Remove(h.Object("Ball"));
    // This frame carries out the removal, so `ball` must not be used after it. The journal is
    // cleared next to drop the lines of the removal itself; the 200 frames then outlast the
    // longest delay, 1.5 s.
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
        // By this tick step 1 is written and the second wait has begun. The journal must therefore
        // end with "destroy" and never show a step 2.
        if (p.RunningSequences() == 1 && p.lateTicks == 7) {
            EXPECT_TRUE(p.Call("RemoveSelf"));
        }
    };
    h.Frames(30);
    EXPECT_THAT(h.JournalOf("ball"), ElementsAre("step 0", "step 1", "destroy"));
}

// Writes "<name>: cleaned up" when the sequence that holds it ends, however it ends.
struct CleanUp {
    // Held by reference, so the journal must outlive each sequence that owns a `CleanUp`,
    // including those still waiting when the scene goes.
    std::vector<std::string>& journal;
    std::string name;
    ~CleanUp() { journal.push_back(name + ": cleaned up"); }
};

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary string would dangle after the first wait. The loop has no end of its own, so only a
// cancel or the end of the component stops it.
engine::Sequence Ticking(std::vector<std::string>& journal, std::string name) {
    CleanUp cleanUp{journal, name};
    for (int tick = 1;; ++tick) {
        co_await engine::Wait{0.1f};
        journal.push_back(name + ": tick " + std::to_string(tick));
    }
}

engine::Sequence FailingAfter(float seconds, std::vector<std::string>& journal) {
    CleanUp cleanUp{journal, "failing"};
    // With 0 seconds the wait is skipped and the throw happens while the sequence is being
    // started, not when a frame resumes it.
    if (seconds > 0) co_await engine::Wait{seconds};
    throw std::runtime_error("the door is missing");
}

TEST(Sequence, AHandleCancelsItsSequenceAloneAndItsCleanUpRuns) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    h.journal.clear();
    engine::SequenceHandle a = ball.StartSequence(Ticking(h.journal, "a"));
    engine::SequenceHandle b = ball.StartSequence(Ticking(h.journal, "b"));
    h.Frames(7);
    a.Cancel();
    EXPECT_FALSE(a.Running());
    EXPECT_TRUE(b.Running());
    // No frame runs between the cancel and this check, so the clean-up must happen inside
    // `Cancel`.
    EXPECT_EQ(h.journal.back(), "a: cleaned up");
    h.Frames(12);
    EXPECT_EQ(h.Count("a: tick 2"), 0);
    EXPECT_EQ(h.Count("b: tick 2"), 1);
    EXPECT_EQ(ball.RunningSequences(), 1);
}

TEST(Sequence, ASequenceCancellingItselfEndsAtItsNextWait) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    h.journal.clear();
    engine::SequenceHandle self;
    // The handle is passed by reference because it is still empty when the sequence starts;
    // `StartSequence` fills it on return, before the first wait ends. The lambda captures nothing,
    // as captures would live in the lambda object and not in the coroutine.
    auto cancelsItself = [](engine::SequenceHandle& handle,
                            std::vector<std::string>& journal) -> engine::Sequence {
        CleanUp cleanUp{journal, "self"};
        co_await engine::Wait{0.1f};
        // A running coroutine cannot be destroyed under its own feet, so the cancel takes hold
        // only at the next `co_await`, and the line after it is still written.
        handle.Cancel();
        journal.push_back("self: after the cancel");
        co_await engine::Wait{0.1f};
        journal.push_back("self: never");
    };
    self = ball.StartSequence(cancelsItself(self, h.journal));
    h.Frames(30);
    EXPECT_THAT(h.journal, ElementsAre("self: after the cancel", "self: cleaned up"));
    EXPECT_FALSE(self.Running());
}

TEST(Sequence, AHandleOutlivingItsComponentDoesNothing) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    engine::SequenceHandle handle = ball.StartSequence(Ticking(h.journal, "a"));
    h.scene().Remove(h.Object("Ball"));
    h.Frames(1);
    EXPECT_FALSE(handle.Running());
    // The sequence went with its component, so this must be harmless. A handle that never had a
    // sequence also reads as not running.
    handle.Cancel();
    EXPECT_FALSE(engine::SequenceHandle().Running());
}

// The parameter is the wait before the failure: 0 fails inside `StartSequence`, 0.2 fails when a
// later frame resumes the sequence.
class SequenceFailure : public ::testing::TestWithParam<float> {};

// A failure is the one sequence's end, with its clean-up, and a logged error; the component,
// its other sequences and the program go on.
TEST_P(SequenceFailure, EndsThatSequenceWithALoggedError) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    h.journal.clear();
    // Started first, so that it is already waiting when its neighbour fails.
    engine::SequenceHandle other = ball.StartSequence(Ticking(h.journal, "other"));
    engine::SequenceHandle failing = ball.StartSequence(FailingAfter(GetParam(), h.journal));
    h.Frames(30);
    EXPECT_FALSE(failing.Running());
    EXPECT_TRUE(other.Running());
    EXPECT_EQ(h.Count("failing: cleaned up"), 1);
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Error,
                       "a sequence of Probe on 'Ball' failed and ends: the door is missing"));
    EXPECT_GT(ball.fixedTicks, 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterAWait, SequenceFailure, ::testing::Values(0.0f, 0.2f));

}  // namespace
