// The pause panel shows the attempt's progress: coins, diamonds and secrets found of level
// 1's, and the time played, which stands while the level is paused.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/LevelResults.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

TEST(PauseProgress, ShowsWhatTheAttemptFoundAndTheTimeSoFar) {
    ScenarioGame game;
    game.Start(1);
    game.Script("0.2 axis 1 0\n");
    game.RunUntil(3.5);
    game.Tap("PauseButton", ScenarioGame::kFrame);
    ASSERT_TRUE(game.scene().paused());
    auto text = [&game](const char* name) {
        return game.Find(name)->GetComponent<engine::UiText>()->text();
    };
    ASSERT_GT(game.run().gatheredCoins, 0);
    EXPECT_TRUE(game.Find("PauseProgress")->activeInHierarchy());
    EXPECT_EQ(text("PauseCoins"), std::to_string(game.run().gatheredCoins) + "/42");
    EXPECT_EQ(text("PauseDiamonds"), "0/4");
    EXPECT_EQ(text("PauseSecrets"), "0/0");
    const std::string time = text("PauseTime");
    EXPECT_EQ(time.substr(0, 2), "3.") << time;
    game.Seconds(2.0);
    EXPECT_EQ(text("PauseTime"), time) << "the clock stands while paused";
}

}  // namespace
}  // namespace game
