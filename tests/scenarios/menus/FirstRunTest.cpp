// The whole game headless, on its real scenes: a new player's first run from the main menu
// through the character choice into level 1, and the game button's interstitial afterwards.
#include <gtest/gtest.h>

#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/BuildPaths.hpp"

namespace {

namespace scenes = game::scenes;

// The game with house ads filling after a second, as `--ads fill` runs it.
class Game : public test::ScenarioGame {
  public:
    Game() : ScenarioGame(LEAPLING_ASSET_DIR, 1.0) {}
};

TEST(FirstRun, MenuToCharacterChoiceToLevelOneThenAnAdOnTheWay) {
    Game game;
    game.Start(scenes::kMainMenu);
    game.Seconds(1.5);  // a house ad has loaded: the first run still shows none
    game.Tap("GameButton", 1.1);
    ASSERT_EQ(game.sceneNumber(), scenes::kCharacterChoice);
    game.Tap("GirlButton", 1.1);
    ASSERT_EQ(game.sceneNumber(), scenes::LevelScene(1)) << game.session().engine().lastLoadError();
    EXPECT_EQ(game.session().store().GetInt(game::keys::kCharacterType), 2);

    ASSERT_TRUE(game.session().engine().LoadScene(scenes::kMainMenu));  // back in the menu later
    game.Seconds(1.5);
    game.Tap("GameButton", 1.1);
    EXPECT_NE(game.Find("HouseAd"), nullptr) << "the interstitial shows";
    EXPECT_EQ(game.sceneNumber(), scenes::kMainMenu);
    game.Seconds(2.0);
    game.Tap("AdClose", 0.1);
    EXPECT_EQ(game.sceneNumber(), scenes::LevelScene(1));
    EXPECT_FALSE(game.log.Contains(engine::LogLevel::Error, ""));
}

TEST(FirstRun, BeforeAnAdHasLoadedTheGameButtonGoesStraightToTheLevel) {
    Game game;
    game.session().store().SetInt(game::keys::kCharacterType, 1);
    game.Start(scenes::kMainMenu);
    game.Seconds(0.5);
    game.Tap("GameButton", 1.1);
    EXPECT_EQ(game.sceneNumber(), scenes::LevelScene(1));
}

}  // namespace
