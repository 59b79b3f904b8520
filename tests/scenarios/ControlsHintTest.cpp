// The keys hint of a level: shown for a few seconds to a player on a keyboard or a
// gamepad, never to a touch player, and never again once the player has jumped.
#include <gtest/gtest.h>

#include "game/state/Keys.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using test::ScenarioGame;

class ControlsHint : public ::testing::Test {
  protected:
    bool HintShown() { return game.Find("ControlsHintCard")->activeInHierarchy(); }

    ScenarioGame game;
};

TEST_F(ControlsHint, ATouchPlayerNeverSeesIt) {
    game.Start(1);
    game.Seconds(2.0);
    EXPECT_FALSE(HintShown());
}

TEST_F(ControlsHint, KeysInUseShowItForAFewSecondsWithoutLearningIt) {
    game.session().input().NoteKeysOrPad();
    game.Start(1);
    game.Seconds(1.0);
    EXPECT_TRUE(HintShown());
    game.Seconds(5.5);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(game.store().HasKey(keys::kControlsHintDone));
    ASSERT_TRUE(game.session().engine().LoadScene(1));  // the next start shows it again
    game.Seconds(0.5);
    EXPECT_TRUE(HintShown());
}

TEST_F(ControlsHint, AJumpLearnsItForGood) {
    game.session().input().NoteKeysOrPad();
    game.Start(1);
    game.Script("1.0 jump\n");
    game.Seconds(0.5);
    EXPECT_TRUE(HintShown());
    game.Seconds(1.0);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(game.store().GetInt(keys::kControlsHintDone), 1);
    for (const std::string& key : game.store().UnsavedKeys()) {
        EXPECT_NE(key, keys::kControlsHintDone);
    }
    ASSERT_TRUE(game.session().engine().LoadScene(1));
    game.Seconds(1.0);
    EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace game
