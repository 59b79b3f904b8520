// The settings a player changes take effect in the level she then plays: from the settings
// screen through the main menu and the first-run choice into level 1, with the music and
// the effects off, the joystick on the right and no jump button.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/player/CharacterController.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

TEST(SettingsInPlay, MovedControlsAndSilenceReachTheLevel) {
    ScenarioGame game;
    game.Start(game::scenes::kSettings);
    game.Script(
        "0.1 tap MusicOff\n"
        "0.2 tap SoundOff\n"
        "0.3 tap JoystickLeft\n"  // shown while the joystick is on the left: moves it right
        "0.4 tap JumpOff\n"
        "0.5 tap MenuButton\n"
        "2.0 tap GameButton\n"
        "3.5 tap BoyButton\n"
        "5.0 axis 1 1\n");  // run right with the stick pushed up: that jumps now
    game.RunUntil(4.8);
    ASSERT_EQ(game.sceneNumber(), game::scenes::LevelScene(1));
    auto shown = [&game](const char* name) { return game.Find(name)->activeInHierarchy(); };
    EXPECT_TRUE(shown("RightJoystickArea"));
    EXPECT_FALSE(shown("LeftJoystickArea"));
    EXPECT_FALSE(shown("JumpLeft"));
    EXPECT_FALSE(shown("JumpRight"));
    EXPECT_TRUE(shown("LeftLevel"));  // the corner the joystick leaves free

    const float standing = game.Find("Character")->position().y;
    float highest = standing;
    while (game.time() < 8.0) {  // short of the first gap
        game.Frame();
        highest = std::max(highest, game.Find("Character")->position().y);
    }
    EXPECT_GT(highest, standing + 0.5f);
    EXPECT_GT(game.audio().PlayCount("ClickSound"), 0);
    EXPECT_GT(game.run().gatheredCoins, 0);
    EXPECT_EQ(game.audio().PlayCount("CoinSound"), 0);
    EXPECT_EQ(game.audio().PlayCount("GameMusic"), 0);
}

}  // namespace
