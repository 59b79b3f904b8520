// The cards over level 1's closing curtain: "Try again" after a final death, with the
// counters holding what they showed when the player fell, and "Level complete" at the
// flag with what the run found of the level's. Neither can be paused: the level is ending.
#include <gtest/gtest.h>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

constexpr int kBankedCoins = 10;

class LevelCards : public ::testing::Test {
  protected:
    void Start(const std::string& script) {
        game.store().SetInt(keys::kTotalCoins, kBankedCoins);
        ASSERT_TRUE(game.store().Save());
        game.Start(1);
        game.Script(script);
    }
    bool Shown(const char* name) { return game.Find(name)->activeInHierarchy(); }
    std::string Text(const char* name) {
        return game.Find(name)->GetComponent<engine::UiText>()->text();
    }

    ScenarioGame game;
};

TEST_F(LevelCards, AFinalDeathShowsTryAgainOverTheCurtainWithTheCountersHeld) {
    Start(test::Level1RouteBefore(10.0));  // down into the pit before the checkpoint
    ASSERT_TRUE(game.RunUntil([this] { return game.Find("Character") == nullptr; }, 25.0));
    const double died = game.time();
    const std::string coinsShown = std::to_string(kBankedCoins + game.run().gatheredCoins);
    EXPECT_FALSE(Shown("TryAgainCard"));
    game.session().input().NoteFocusLost();  // the restart goes on
    game.RunUntil(died + 0.5);
    EXPECT_FALSE(game.scene().paused());
    EXPECT_EQ(Text("CoinsText"), coinsShown);  // not the deducted total
    EXPECT_FALSE(Shown("TryAgainCard"));
    game.RunUntil(died + 1.5);
    EXPECT_TRUE(Shown("TryAgainCard"));
    EXPECT_EQ(Text("CoinsText"), coinsShown);
    game.RunUntil(died + 2.1);
    ASSERT_NE(game.Find("Character"), nullptr);  // the level started again
    EXPECT_FALSE(Shown("TryAgainCard"));
    EXPECT_EQ(Text("CoinsText"), std::to_string(kBankedCoins));
}

TEST_F(LevelCards, TheFlagShowsLevelCompleteWithWhatTheRunBanks) {
    Start(test::Level1Route());
    EXPECT_FALSE(Shown("LevelCompleteCard"));
    ASSERT_TRUE(game.RunUntil([this] { return Shown("LevelCompleteCard"); }, 45.0));
    // The level's exit is under way: no pausing now, which could leave it unbanked.
    game.session().input().PressPause();
    game.Frame();
    EXPECT_FALSE(game.scene().paused());
    EXPECT_FALSE(Shown("PauseButton"));
    game.RunUntil([this] { return game.sceneNumber() == 2; }, game.time() + 2.95);
    EXPECT_EQ(game.sceneNumber(), 1);  // the level's exit keeps its three seconds
    // Found of the level's.
    EXPECT_EQ(Text("LevelCompleteCoins"), "29/42");
    EXPECT_EQ(Text("LevelCompleteDiamonds"), "2/4");
    EXPECT_EQ(Text("LevelCompleteSecrets"), "0/0");
    EXPECT_EQ(Text("LevelCompleteHearts"), "+1");
    game.Seconds(0.1);
    EXPECT_EQ(game.sceneNumber(), 2);
    EXPECT_EQ(game.store().GetInt(keys::kTotalCoins), kBankedCoins + 29);
}

}  // namespace
}  // namespace game
