// The main menu shows the player's progress: the level she is on and the banked totals.
#include <gtest/gtest.h>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

TEST(MainMenuProgress, ShowsTheCurrentLevelAndTheBankedTotals) {
    test::ScenarioGame game;
    game.store().SetInt(keys::kPlayerLevel, 3);
    game.store().SetInt(keys::kTotalCoins, 1272);
    game.store().SetInt(keys::kTotalDiamonds, 15);
    game.store().SetInt(keys::kTotalHearts, 2);
    game.run().LoadBankedState(game.store(), game.log);  // as at program start
    game.Start(scenes::kMainMenu);
    game.Frame();
    auto text = [&game](const char* name) {
        return game.Find(name)->GetComponent<engine::UiText>()->text();
    };
    EXPECT_EQ(text("ProgressLevel"), "3");
    EXPECT_EQ(text("ProgressCoins"), "1272");
    EXPECT_EQ(text("ProgressDiamonds"), "15");
    EXPECT_EQ(text("ProgressHearts"), "2");
}

}  // namespace
}  // namespace game
