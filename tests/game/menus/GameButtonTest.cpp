// The main menu's game button: the first-run choice without a character, the level with
// one — through a house ad when one has loaded, the plain closing transition otherwise.
#include <gtest/gtest.h>

#include "game/menus/GoGame.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using game::CharacterController;
namespace scenes = game::scenes;

constexpr float kFrame = 1.0f / 60.0f;

// `adWay` is true only with both a chosen character and a loaded ad; `target` is the scene reached
// in the end, with or without an ad.
struct GameButtonCase {
    const char* name;
    bool characterChosen;
    std::optional<double> adLoadSeconds;
    int target;
    bool adWay;
};

void PrintTo(const GameButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class GameButtonTest : public testing::TestWithParam<GameButtonCase> {};

TEST_P(GameButtonTest, TakesItsWay) {
    const GameButtonCase& c = GetParam();
    test::MenuHarness h(c.adLoadSeconds);
    if (c.characterChosen) h.store.SetInt(game::keys::kCharacterType, 1);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Seconds(1.5f);  // long enough for a house ad to load

    h.Tap("GameButton");
    EXPECT_EQ(h.Clicks(), 1);
    EXPECT_TRUE(h.Closing());
    // The button locks when the tap leads to an ad, and stays usable when it leads to the plain
    // transition.
    EXPECT_EQ(h.Button("GameButton")->interactable(), !c.adWay);

    // Stops three frames before the second is up, and the three frames that follow complete it. On
    // the ad way the same moment brings the ad instead of the scene.
    h.Seconds(1.0f - 3 * kFrame);
    EXPECT_EQ(h.sceneNumber(), scenes::kMainMenu) << "nothing may happen before the second is up";
    EXPECT_FALSE(h.AdOnScreen());
    h.Frames(3);
    if (!c.adWay) {
        EXPECT_EQ(h.sceneNumber(), c.target);
        return;
    }
    EXPECT_TRUE(h.AdOnScreen()) << "the ad shows a second after the tap";
    // The ad does not end by itself, so after ten seconds the menu must still be the current
    // scene; the tap on "AdClose" is what starts the level.
    h.Seconds(10.0f);
    EXPECT_EQ(h.sceneNumber(), scenes::kMainMenu) << "the level waits for the ad to close";
    h.Tap("AdClose");
    h.Frames(2);
    EXPECT_EQ(h.sceneNumber(), c.target);
}

// The four rows combine character and ad. A loaded ad without a character still leads straight to
// the character choice.
INSTANTIATE_TEST_SUITE_P(Cases, GameButtonTest,
                         testing::Values(GameButtonCase{"NoCharacterNoAds", false, std::nullopt,
                                                        scenes::kCharacterChoice, false},
                                         GameButtonCase{"NoCharacterWithAdsNeverShowsOne", false,
                                                        1.0, scenes::kCharacterChoice, false},
                                         GameButtonCase{"CharacterNoAds", true, std::nullopt,
                                                        scenes::LevelScene(1), false},
                                         GameButtonCase{"CharacterWithAds", true, 1.0,
                                                        scenes::LevelScene(1), true}),
                         test::CaseName{});

TEST(GameButton, LocksAtOnceSoFurtherTapsStartNothing) {
    test::MenuHarness h(1.0);
    h.store.SetInt(game::keys::kCharacterType, 1);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Seconds(1.5f);
    h.Tap("GameButton");
    // The locked button refuses the second tap and leaves a warning in the log, so a single click
    // is counted.
    h.Tap("GameButton");
    EXPECT_EQ(h.Clicks(), 1);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "not interactable"));
}

TEST(GameButton, PlainWayStaysOpenToASecondTapWithTheSameTarget) {
    test::MenuHarness h;
    h.store.SetInt(game::keys::kCharacterType, 1);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Tap("GameButton");
    h.Seconds(0.5f);
    h.Tap("GameButton");
    EXPECT_EQ(h.Clicks(), 2);
    // This is 1.1 s after the first tap and 0.6 s after the second, so the first tap's wait has
    // loaded the level and the second tap has not put it off.
    h.Seconds(0.6f);
    EXPECT_EQ(h.sceneNumber(), scenes::LevelScene(1));
}

TEST(GameButton, LoadGameReadsTheLevelWhenTheWaitEnds) {
    test::MenuHarness h;
    h.store.SetInt(game::keys::kCharacterType, 2);
    h.run.level = 3;
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Tap("GameButton");
    h.run.level = 20;
    h.Seconds(1.1f);
    EXPECT_EQ(h.sceneNumber(), scenes::LevelScene(20));
}

TEST(GameButton, AdWayReadsTheLevelWhenTheAdCloses) {
    test::MenuHarness h(0.0);
    h.store.SetInt(game::keys::kCharacterType, 2);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Frames(2);
    h.Tap("GameButton");
    h.Seconds(3.5f);  // the ad and, two seconds into it, its close button
    h.run.level = 7;
    h.Tap("AdClose");
    h.Frames(2);
    EXPECT_EQ(h.sceneNumber(), scenes::LevelScene(7));
}

// The Game handler loads at once: no sound, no curtain, no wait.
TEST(GameButton, GameHandlerLoadsAtOnce) {
    const std::pair<bool, int> cases[] = {{false, scenes::kShop}, {true, scenes::LevelScene(5)}};
    for (const auto& [chosen, target] : cases) {
        test::MenuHarness h;
        if (chosen) h.store.SetInt(game::keys::kCharacterType, 1);
        h.run.level = 5;
        ASSERT_TRUE(h.Open(scenes::kMainMenu));
        h.ComponentOf<game::GoGame>("GameButton")->Game();
        EXPECT_FALSE(h.Closing());
        h.Frames(1);
        EXPECT_EQ(h.sceneNumber(), target) << "character chosen: " << chosen;
        EXPECT_EQ(h.Clicks(), 0);
    }
}

}  // namespace
