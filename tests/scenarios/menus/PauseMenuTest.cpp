// The pause menu of level 1, played headless: pausing stops everything but the panel, and
// each way out (resume by button or by the pause key, restart the level, the main menu)
// ends where it should with nothing banked and nothing lost.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

constexpr int kBankedCoins = 10;
constexpr int kBankedHearts = 2;
constexpr float kStartX = 11.5f;

// Level 1 with a banked store; the player runs right over the first coins and the game is
// paused at 3.5 s (the music has started by then).
class PausedLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        game.store().SetInt(keys::kCharacterType, 1);
        game.store().SetInt(keys::kTotalCoins, kBankedCoins);
        game.store().SetInt(keys::kTotalHearts, kBankedHearts);
        game.store().SetInt(keys::kPlayerLevel, 1);
        ASSERT_TRUE(game.store().Save());
        game.Start(1);
        game.Script("0.2 axis 1 0\n");
        game.RunUntil(3.5);
        ASSERT_GT(game.run().gatheredCoins, 0);
        game.Tap("PauseButton", ScenarioGame::kFrame);
        ASSERT_TRUE(game.scene().paused());
    }
    bool Shown(const char* name) { return game.Find(name)->activeInHierarchy(); }
    float PlayerX() { return game.Find("Character")->position().x; }

    ScenarioGame game;
};

TEST_F(PausedLevel, NothingMovesButThePanel) {
    const float x = PlayerX();
    const float skeleton = game.Find("Skeleton")->position().x;
    const double sceneTime = game.scene().time();
    const int coins = game.run().totalCoins;
    game.session().input().PressJump();  // Space on a paused level does nothing
    game.Seconds(3.0);
    EXPECT_EQ(PlayerX(), x);
    EXPECT_EQ(game.Find("Skeleton")->position().x, skeleton);
    EXPECT_EQ(game.scene().time(), sceneTime);
    EXPECT_EQ(game.run().totalCoins, coins);
    EXPECT_TRUE(game.audio().Paused());
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("PauseButton"));
    EXPECT_EQ(game.store().GetInt(keys::kTotalCoins), kBankedCoins);
}

TEST_F(PausedLevel, TheLevelsOwnButtonsStandStillBehindThePanel) {
    const float y = game.Find("Character")->position().y;
    game.Tap("JumpRight", 0.5);
    EXPECT_EQ(game.Find("Character")->position().y, y);
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning,
                                  "the button stands still while the scene is paused"));
}

TEST_F(PausedLevel, TheTogglesSwitchInPlaceAndMusicOffStaysOffOnResume) {
    game.Tap("MusicOff", 0.1);
    game.Tap("SoundOff", 0.1);
    EXPECT_EQ(game.store().GetInt(keys::kGameMusic), 2);
    EXPECT_EQ(game.store().GetInt(keys::kGameSound), 2);
    EXPECT_TRUE(game.store().UnsavedKeys().empty());
    EXPECT_TRUE(Shown("MusicOn"));
    EXPECT_FALSE(Shown("MusicOff"));
    EXPECT_TRUE(game.scene().paused());
    ASSERT_EQ(game.audio().PlayingCount("GameMusic"), 1);
    game.Tap("ResumeButton", 0.1);
    EXPECT_EQ(game.audio().PlayingCount("GameMusic"), 0);
}

struct WayOut {
    const char* name;
    std::function<void(ScenarioGame&)> take;
    int scene;    // where the player is 1.2 s later
    bool leaves;  // through the curtain, with the attempt's pickups dropped
};

const WayOut kWaysOut[] = {
    {"ResumeButton", [](ScenarioGame& g) { g.Tap("ResumeButton", 0.0); }, 1, false},
    {"PauseKey", [](ScenarioGame& g) { g.session().input().PressPause(); }, 1, false},
    {"RestartLevelButton", [](ScenarioGame& g) { g.Tap("RestartLevelButton", 0.0); }, 1, true},
    {"PauseMenuButton", [](ScenarioGame& g) { g.Tap("PauseMenuButton", 0.0); }, scenes::kMainMenu,
     true},
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class PauseWayOut : public PausedLevel, public ::testing::WithParamInterface<WayOut> {};

TEST_P(PauseWayOut, EndsWhereItShouldBankingNothingAndLosingNothing) {
    const WayOut& way = GetParam();
    const int totalWithPickups = game.run().totalCoins;
    const float x = PlayerX();
    way.take(game);
    game.Seconds(0.5);
    if (way.leaves) {
        // Under the closing curtain the level stays still.
        EXPECT_TRUE(game.scene().paused());
        EXPECT_EQ(PlayerX(), x);
        EXPECT_EQ(game.run().totalCoins, kBankedCoins);
    } else {
        EXPECT_FALSE(game.scene().paused());
        EXPECT_FALSE(Shown("PausePanel"));
        EXPECT_FALSE(game.audio().Paused());
        EXPECT_GT(PlayerX(), x);  // the held stick runs on
    }
    game.Seconds(0.7);
    EXPECT_EQ(game.sceneNumber(), way.scene);
    EXPECT_EQ(game.run().totalCoins, way.leaves ? kBankedCoins : totalWithPickups);
    EXPECT_EQ(game.run().totalHearts, kBankedHearts);
    EXPECT_EQ(game.store().GetInt(keys::kTotalCoins), kBankedCoins);
    EXPECT_EQ(game.store().GetInt(keys::kPlayerLevel), 1);
    for (const std::string& key : game.store().UnsavedKeys()) {
        EXPECT_NE(key, keys::kTotalCoins);
        EXPECT_NE(key, keys::kPlayerLevel);
    }
    if (way.leaves) {
        EXPECT_GT(game.audio().PlayCount("ClickSound"), 0);
        if (way.scene == 1) {
            EXPECT_LT(PlayerX(), kStartX + 1.0f);  // back at the start, running on
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourWays, PauseWayOut, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PauseMenu, LosingFocusOpensThePanelAndAnOpenPanelKeepsTheSoundsStill) {
    ScenarioGame game;
    game.Start(1);
    game.Seconds(0.5);
    game.session().input().NoteFocusLost();
    game.Frame();
    EXPECT_TRUE(game.scene().paused());
    EXPECT_TRUE(game.Find("PausePanel")->activeInHierarchy());
    game.audio().ResumeAll();  // the app came back from the background
    game.session().input().NoteFocusLost();
    game.Frame();
    EXPECT_TRUE(game.scene().paused());
    EXPECT_TRUE(game.audio().Paused());
}

TEST(PauseMenu, APausePressOnAMenuScreenIsNotCarriedIntoTheLevel) {
    ScenarioGame game;
    game.Start(scenes::kMainMenu);
    game.session().input().PressPause();
    game.session().input().NoteFocusLost();
    game.Frame();
    ASSERT_TRUE(game.session().engine().LoadScene(1));
    game.Seconds(0.2);
    EXPECT_FALSE(game.scene().paused());
}

}  // namespace
}  // namespace game
