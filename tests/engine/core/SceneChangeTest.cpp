// Loading another scene ends every component of the old one, with its sequences and
// delayed calls; a scene that cannot be loaded leaves the current one running.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The probes of the world scene: ball, zone, ghost and three crates of four.
constexpr int kWorldProbes = 15;

// Journal lines start with a probe's name, so matching the ending counts one event across all
// probes. The length check must come first: for a line shorter than the suffix the unsigned
// subtraction would wrap, and compare would throw on that position.
int CountEnding(const std::vector<std::string>& journal, const std::string& suffix) {
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.size() >= suffix.size() &&
                   line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
        }));
}

TEST(SceneChange, EndsEveryComponentAndEverythingTheyHadPlanned) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& ball = h.ProbeOf("Ball");
    ball.logTicks = true;
    EXPECT_TRUE(ball.Call("Countdown"));
    ball.Invoke("Ping", 0.5f);
    ball.InvokeRepeating("Jump", 0.0f, 0.1f);
    // Taken while the zone still exists, so that the reference can be asked after the change
    // whether its object is gone.
    engine::ObjectRef oldZone = h.scene().RefTo(h.Object("Zone"));
    ball.onUpdate = [](Probe& p) {
        if (p.frameTicks == 3) p.scene().LoadScene(test::kNext);
    };
    // Three frames of 1/60 s are 0.05 s, so the ping due at 0.5 s is still pending when the old
    // scene ends.
    h.Frames(3);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
    EXPECT_EQ(CountEnding(h.journal, ": destroy"), kWorldProbes);
    EXPECT_EQ(h.Count("next: awake"), 1);
    EXPECT_TRUE(oldZone.Gone());
    h.journal.clear();
    // 200 frames are over three seconds, well past the ping's delay and many 0.1 s repeats, so a
    // surviving call would show up in the journal.
    h.Frames(200);
    EXPECT_THAT(h.journal, IsEmpty());
    EXPECT_EQ(h.ProbeOf("Next").frameTicks, 200);
}

// What draws a scene knows it by its load, never by its address: the next scene but one
// may well be made where a freed one lay. Every load, of any scene, gets a number of its own.
TEST(SceneChange, EveryLoadIsNumberedOnce) {
    EngineHarness h;
    std::vector<std::uint64_t> loads;
    for (const int number : {test::kWorld, test::kNext, test::kWorld, test::kWorld, test::kEmpty}) {
        ASSERT_TRUE(h.Load(number));
        loads.push_back(h.scene().load());
    }
    EXPECT_FALSE(h.Load(99)) << "no such scene";
    ASSERT_TRUE(h.Load(test::kNext));
    loads.push_back(h.scene().load());
    for (std::size_t i = 1; i < loads.size(); ++i) EXPECT_GT(loads[i], loads[i - 1]) << i;
    EXPECT_GE(loads.front(), 1u) << "0 stands for no scene";
}

TEST(SceneChange, TheOldSceneFinishesTheFrameThatAskedForTheLoad) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& zone = h.ProbeOf("Zone");
    zone.logTicks = true;
    h.ProbeOf("Ball").onUpdate = [](Probe& p) { p.scene().LoadScene(test::kNext); };
    h.journal.clear();
    h.Frames(1);
    // The ball ticks before the zone, so the zone's update and late tick both come after the
    // request. No "fixed" appears because one frame of 1/60 s is shorter than the 0.02 s physics
    // step.
    EXPECT_THAT(h.JournalOf("zone"), ElementsAre("update", "late", "destroy"));
    EXPECT_THAT(h.JournalOf("next"), ElementsAre("awake"));
}

TEST(SceneChange, TheFirstRequestOfAFrameWins) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.ProbeOf("Ball").onUpdate = [](Probe& p) { p.scene().LoadScene(test::kNext); };
    h.ProbeOf("Zone").onUpdate = [](Probe& p) { p.scene().LoadScene(test::kEmpty); };
    h.Frames(1);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
    // A second frame shows that the zone's losing request was dropped and not kept for later.
    h.Frames(1);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
}

TEST(SceneChange, AHeldLoadWaitsForItsFilesWhileTheCurrentSceneRunsOn) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    bool filesThere = false;
    std::vector<int> asked;
    h.engine->HoldSceneLoadsUntil([&](int scene) {
        asked.push_back(scene);
        return filesThere || scene == test::kEmpty;
    });
    h.ProbeOf("Ball").onUpdate = [](Probe& p) {
        if (p.frameTicks == 1) p.scene().LoadScene(test::kNext);
    };
    h.Frames(5);
    EXPECT_EQ(h.engine->sceneNumber(), test::kWorld);
    EXPECT_EQ(h.ProbeOf("Ball").frameTicks, 5);
    EXPECT_EQ(h.Count("next: awake"), 0);
    EXPECT_THAT(asked,
                ElementsAre(test::kNext, test::kNext, test::kNext, test::kNext, test::kNext));
    filesThere = true;
    h.Frames(1);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
    // A scene whose files are there never waits.
    h.ProbeOf("Next").onUpdate = [](Probe& p) { p.scene().LoadScene(test::kEmpty); };
    filesThere = false;
    h.Frames(1);
    EXPECT_EQ(h.engine->sceneNumber(), test::kEmpty);
}

TEST(SceneChange, AHeldLoadGivenUpLoadsTheSceneAskedForInsteadAndNeverTheHeldOne) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    bool filesThere = false;
    h.engine->HoldSceneLoadsUntil([&](int scene) { return filesThere || scene == test::kEmpty; });
    h.ProbeOf("Ball").onUpdate = [](Probe& p) {
        if (p.frameTicks == 1) p.scene().LoadScene(test::kNext);
    };
    h.Frames(3);
    ASSERT_EQ(h.engine->sceneNumber(), test::kWorld);
    h.engine->ReplaceHeldSceneLoad(test::kEmpty);
    filesThere = true;
    h.Frames(2);
    EXPECT_EQ(h.engine->sceneNumber(), test::kEmpty);
    EXPECT_EQ(h.Count("next: awake"), 0);
}

TEST(SceneChange, ASceneEndingAsksForNoFurtherLoads) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    // A component that asks for a scene as it is destroyed must not pull the game away from
    // the scene that is taking over.
    h.ProbeOf("Zone").onDestroy = [](Probe& p) { p.scene().LoadScene(test::kEmpty); };
    h.ProbeOf("Ball").onUpdate = [](Probe& p) { p.scene().LoadScene(test::kNext); };
    // The change happens in the first frame; the other two would carry out a request left over
    // from the zone's destruction.
    h.Frames(3);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
}

TEST(SceneChange, AnUnknownSceneNumberKeepsTheCurrentScene) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kNext));
    h.ProbeOf("Next").onUpdate = [](Probe& p) {
        if (p.frameTicks == 1) p.scene().LoadScene(42);
    };
    h.Frames(3);
    EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
    // The count runs on from the failed request in frame 1, so the same component kept ticking and
    // was not created anew.
    EXPECT_EQ(h.ProbeOf("Next").frameTicks, 3);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error,
                               "scene 42 cannot be loaded: there is no scene number 42"));
    EXPECT_EQ(h.Count("next: destroy"), 0);
}

TEST(SceneChange, ReloadingTheSameSceneStartsItAfresh) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(30);
    // The height is copied because reloading destroys this ball. Half a second of falling has
    // taken it clearly below its starting height.
    const float fallen = h.Object("Ball").position().y;
    ASSERT_TRUE(h.Load(test::kWorld));
    EXPECT_LT(fallen, h.Object("Ball").position().y);
    EXPECT_EQ(h.ProbeOf("Ball").frameTicks, 0);
    EXPECT_DOUBLE_EQ(h.scene().time(), 0.0);
}

}  // namespace
