// The order of the engine's callbacks: creation before the first frame, then per frame the
// physics ticks, frame ticks, due calls and sequences, late ticks; hidden objects sit out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using ::testing::ElementsAre;

TEST(FrameOrder, EveryObjectIsCreatedBeforeTheFirstFrame) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
    // Ball, zone, ghost and three crates of four probes each, hidden ones included.
    EXPECT_EQ(h.journal.size(), 3u + 3u * 4u);
    for (const std::string& line : h.journal)
        EXPECT_NE(line.find(": awake"), std::string::npos) << line;
    EXPECT_EQ(h.ProbeOf("Ball").frameTicks, 0);
    EXPECT_EQ(h.ProbeOf("Ball").fixedTicks, 0);
}

TEST(FrameOrder, PhysicsThenFrameTicksThenDueCallsThenLateTicks) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    test::Probe& ball = h.ProbeOf("Ball");
    test::Probe& zone = h.ProbeOf("Zone");
    ball.logTicks = zone.logTicks = true;
    ball.Invoke("Ping", 0.0f);
    ball.StartSequence(ball.Steps({0.0f}));
    h.journal.clear();
    // 0.05 s: two physics ticks, with 0.01 s left in the accumulator.
    h.Frames(1, 0.05f);
    EXPECT_THAT(h.journal, ElementsAre("ball: fixed", "zone: fixed", "ball: fixed", "zone: fixed",
                                       "ball: update", "zone: update", "ball: ping", "ball: step 1",
                                       "ball: late", "zone: late"));
}

TEST(FrameOrder, AFrameRunsPhysicsTicksAsTheAccumulatorAllows) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    test::Probe& zone = h.ProbeOf("Zone");
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = zone.fixedTicks;
        h.Frames(1);
        perFrame.push_back(zone.fixedTicks - before);
    }
    // Six frames of 1/60 s are 0.1 s: five ticks of 0.02 s, none in the first frame.
    EXPECT_THAT(perFrame, ElementsAre(0, 1, 1, 1, 1, 1));
}

struct TickCase {
    float frameSeconds;
    int frames;
    int physicsTicks;
};

class PhysicsTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(PhysicsTicks, FollowTheGameTimeWithLongFramesCut) {
    const TickCase c = GetParam();
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(c.frames, c.frameSeconds);
    const test::Probe& zone = h.ProbeOf("Zone");
    EXPECT_EQ(zone.fixedTicks, c.physicsTicks);
    EXPECT_EQ(zone.frameTicks, c.frames);
    EXPECT_EQ(zone.lateTicks, c.frames);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, PhysicsTicks,
                         ::testing::Values(TickCase{1.0f / 60.0f, 60, 50}, TickCase{0.02f, 10, 10},
                                           TickCase{0.05f, 4, 10}, TickCase{0.01f, 10, 5},
                                           TickCase{1.0f / 30.0f, 3, 5}, TickCase{0.25f, 1, 12},
                                           TickCase{0.25f, 2, 25}, TickCase{2.0f, 2, 25},
                                           TickCase{0.0f, 5, 0}));

TEST(FrameOrder, ALongFrameIsCutToAQuarterSecond) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    float seen = 0.0f;
    h.ProbeOf("Zone").onUpdate = [&seen](test::Probe& p) { seen = p.DeltaTime(); };
    h.Frames(1, 3.0f);
    EXPECT_FLOAT_EQ(seen, 0.25f);
    EXPECT_DOUBLE_EQ(h.scene().time(), 0.25);
}

TEST(FrameOrder, HiddenObjectsAndTheirChildrenGetNoTicks) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(10);
    EXPECT_EQ(h.ProbeOf("Ghost").frameTicks, 0);
    engine::SceneObject& hiddenCrate = h.Object("CrateHidden");
    for (engine::SceneObject* part : hiddenCrate.children()) {
        EXPECT_EQ(part->GetComponent<test::Probe>()->frameTicks, 0) << part->name();
    }
    EXPECT_EQ(hiddenCrate.GetComponent<test::Probe>()->lateTicks, 0);
    EXPECT_EQ(h.ProbeOf("CrateA").frameTicks, 10);
}

TEST(FrameOrder, HidingStopsTicksAndShowingResumesThem) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    engine::SceneObject& crate = h.Object("CrateA");
    test::Probe& lid = *crate.FindChild("Lid")->GetComponent<test::Probe>();
    h.Frames(3);
    crate.SetActive(false);
    h.Frames(3);
    EXPECT_EQ(lid.frameTicks, 3);
    EXPECT_EQ(lid.fixedTicks, 2);
    crate.SetActive(true);
    h.Frames(3);
    EXPECT_EQ(lid.frameTicks, 6);
}

TEST(FrameOrder, ShowingAndHidingTellTheObjectAndItsChildrenOnce) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    engine::SceneObject& crate = h.Object("CrateA");
    h.journal.clear();
    crate.SetActive(false);
    crate.FindChild("Lid")->SetActive(false);  // already hidden through its parent
    crate.SetActive(false);
    EXPECT_THAT(h.journal,
                ElementsAre("crate: hidden", "lid: hidden", "knob: hidden", "hinge: hidden"));
    h.journal.clear();
    crate.SetActive(true);
    EXPECT_THAT(h.journal, ElementsAre("crate: shown", "hinge: shown"));
}

// Told it is shown, a part may add to the tree that is being shown: the rest of the tree
// is still told, and what was added is shown with it.
TEST(FrameOrder, APartToldItIsShownMayAddAnotherPartToItsParent) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    engine::SceneObject& crate = h.Object("CrateHidden");
    // Four children fill the crate's list, so one more moves it while it is walked.
    while (crate.children().size() < 4) h.scene().CreateObject("Filler", &crate);
    crate.FindChild("Lid")->GetComponent<test::Probe>()->onActiveChanged = [&](test::Probe& p) {
        if (!h.scene().Find("Extra")) p.scene().CreateObject("Extra", &crate);
    };
    h.journal.clear();
    crate.SetActive(true);
    EXPECT_THAT(h.journal,
                ElementsAre("crate: shown", "lid: shown", "knob: shown", "hinge: shown"));
    ASSERT_NE(h.scene().Find("Extra"), nullptr);
    EXPECT_TRUE(h.scene().Find("Extra")->activeInHierarchy());
}

TEST(FrameOrder, AnObjectCreatedDuringAFrameIsCreatedAtOnceAndTicksFromTheNext) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    test::Probe& ball = h.ProbeOf("Ball");
    ball.onUpdate = [](test::Probe& p) {
        if (p.frameTicks == 1) {
            EXPECT_TRUE(p.Call("Spawn"));
        }
    };
    h.journal.clear();
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("spark: awake"));
    h.Frames(1);
    EXPECT_EQ(h.ProbeOf("Spark").frameTicks, 1);
}

}  // namespace
