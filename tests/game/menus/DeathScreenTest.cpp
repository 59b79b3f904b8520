// The death screen on level 1: once the player's object is gone, the level scene reloads two
// seconds later — after a house ad when one had loaded by then.
#include <gtest/gtest.h>

#include "game/menus/PlayerDeath.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

constexpr int kLevelScene = 1;
constexpr float kFrame = 1.0f / 60.0f;

// Loads the level and remembers its first scene, so that a reload, which keeps the scene number,
// can still be told apart.
class Level {
  public:
    explicit Level(std::optional<double> adLoadSeconds)
        : harness(test::GameAssets(), adLoadSeconds) {
        loaded = harness.Load(kLevelScene, test::GameAssets() / "scenes" / "level_1.tmj");
        first = loaded ? &harness.scene() : nullptr;
    }
    // The level's final death takes the player's object out of the scene.
    void RemovePlayer() {
        // PlayerDeath looks for the missing object during a frame, so one frame runs here and the
        // restart has begun when this returns.
        harness.scene().Remove(*harness.Find("Character"));
        harness.Frames(1);
    }
    bool Reloaded() {
        return &harness.scene() != first && harness.engine->sceneNumber() == kLevelScene;
    }
    // Looked up afresh at each call, because a reload replaces the scene and the components in it.
    game::PlayerDeath* death() { return harness.scene().FindComponent<game::PlayerDeath>(); }

    test::GameHarness harness;
    bool loaded = false;
    const engine::Scene* first = nullptr;
};

// `adShown` follows from the two times. An ad that takes 1.0 s is ready for a death at 1.5 s; for
// a death at 0.5 s it loads half a second into the restart and is passed over.
struct DeathCase {
    const char* name;
    std::optional<double> adLoadSeconds;
    float deathAt;  // seconds into the level
    bool adShown;
};

void PrintTo(const DeathCase& c, std::ostream* out) {
    *out << c.name;
}

class DeathScreenTest : public testing::TestWithParam<DeathCase> {};

TEST_P(DeathScreenTest, RestartsTheLevel) {
    const DeathCase& c = GetParam();
    Level level(c.adLoadSeconds);
    ASSERT_TRUE(level.loaded) << level.harness.engine->lastLoadError();
    level.harness.Seconds(c.deathAt);
    level.RemovePlayer();
    // The waits add up, counted from the end of RemovePlayer: 1 s less two frames, 1 s plus two
    // frames, 2 s less two frames, 2 s plus two frames. The curtain and the reload are thus both
    // checked just before and just after they are due.
    level.harness.Seconds(1.0f - 2 * kFrame);
    EXPECT_FALSE(level.harness.Closing()) << "a second passes before the curtain";
    level.harness.Seconds(4 * kFrame);
    EXPECT_TRUE(level.harness.Closing());
    level.harness.Seconds(1.0f - 4 * kFrame);
    EXPECT_FALSE(level.Reloaded());
    EXPECT_FALSE(level.harness.AdOnScreen());
    level.harness.Seconds(4 * kFrame);
    EXPECT_EQ(level.harness.AdOnScreen(), c.adShown);
    // With an ad on screen the reload depends on the tap and not on time, so five more seconds
    // must change nothing.
    if (c.adShown) {
        EXPECT_FALSE(level.Reloaded());
        level.harness.Seconds(5.0f);
        EXPECT_FALSE(level.Reloaded()) << "the level waits for the ad to close";
        level.harness.input.Tap("AdClose");
        level.harness.Frames(3);
    }
    EXPECT_TRUE(level.Reloaded());
    EXPECT_FALSE(level.harness.AdOnScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathScreenTest,
    testing::Values(DeathCase{"NoAdsPlainReload", std::nullopt, 0.5f, false},
                    DeathCase{"LoadedAdShownFirst", 1.0, 1.5f, true},
                    // The ad loads during the restart's first second: too late for this death.
                    DeathCase{"AdLoadingAfterTheRestartBeganIsNotShown", 1.0, 0.5f, false}),
    test::CaseName{});

TEST(DeathScreen, AHiddenPlayerIsStillThere) {
    Level level(std::nullopt);
    ASSERT_TRUE(level.loaded);
    // Inactive is not gone: the restart goes by whether the object is still in the scene. Three
    // seconds exceed the two a restart takes, so a wrongly started one would have reloaded the
    // level.
    level.harness.Find("Character")->SetActive(false);
    level.harness.Seconds(3.0f);
    EXPECT_FALSE(level.death()->restarting());
    EXPECT_EQ(&level.harness.scene(), level.first);
}

TEST(DeathScreen, StartsOneRestartWhateverTheFramesAfter) {
    Level level(1.0);
    ASSERT_TRUE(level.loaded);
    level.harness.Seconds(1.5f);
    level.RemovePlayer();
    // The player stays missing in each of these 30 frames, and none of them may start another
    // sequence beside the first.
    level.harness.Frames(30);
    EXPECT_EQ(level.death()->RunningSequences(), 1);
    // Together with the 30 frames this is about 2.1 s after the death, just past the moment the ad
    // is shown.
    level.harness.Seconds(1.6f);
    EXPECT_EQ(level.harness.ObjectsNamed("HouseAd"), 1) << "the ad is asked to show once";
}

}  // namespace
