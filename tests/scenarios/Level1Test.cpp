// Level 1 played for real, headless: the scripted route from the start to the flag, a
// death on the spikes after the checkpoint (where the heart picked up just before brings
// the player back), a fall into the pit before it (the level restarts), and the same input
// giving the same game twice.
#include <gtest/gtest.h>

#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

constexpr int kBankedCoins = 10;
constexpr int kBankedDiamonds = 2;
// What the scripted route picks up on its way.
constexpr int kRouteCoins = 29;
constexpr int kRouteDiamonds = 2;
constexpr int kRouteHearts = 1;
constexpr float kCheckpointX = 46.5f;

// The route up onto the bricks after the checkpoint, then off them into the spikes.
std::string RouteIntoTheSpikes() {
    return test::Level1RouteBefore(15.0);
}

// The route up to the pit before the checkpoint, then down into it.
std::string RouteIntoThePit() {
    return test::Level1RouteBefore(10.0);
}

class Level1 : public ::testing::Test {
  protected:
    void Start(int bankedHearts, const std::string& script) {
        game.store().SetInt(keys::kTotalCoins, kBankedCoins);
        game.store().SetInt(keys::kTotalDiamonds, kBankedDiamonds);
        game.store().SetInt(keys::kTotalHearts, bankedHearts);
        EXPECT_TRUE(game.store().Save());
        game.Start(1);
        game.Script(script);
    }
    bool PlayerAlive() { return game.Find("Character") != nullptr; }

    ScenarioGame game;
};

TEST_F(Level1, TheScriptedRouteReachesTheFlagAndBanksItsPickups) {
    Start(0, test::Level1Route());
    game.RunUntil([this] { return game.sceneNumber() == 2; }, 45.0);
    ASSERT_EQ(game.sceneNumber(), 2);
    EXPECT_GT(game.time(), 30.0);  // the route takes its time
    EXPECT_EQ(game.store().GetInt(keys::kPlayerLevel), 2);
    EXPECT_EQ(game.store().GetInt(keys::kTotalCoins), kBankedCoins + kRouteCoins);
    EXPECT_EQ(game.store().GetInt(keys::kTotalDiamonds), kBankedDiamonds + kRouteDiamonds);
    EXPECT_EQ(game.store().GetInt(keys::kTotalHearts), kRouteHearts);
    EXPECT_TRUE(game.store().UnsavedKeys().empty());
    EXPECT_EQ(game.run().level, 2);
    EXPECT_EQ(game.run().gatheredCoins, 0);  // the new level's player starts afresh
}

// A new player's first death there: the heart above the bricks brings her back to the
// checkpoint instead of restarting the level.
TEST_F(Level1, AFirstDeathOnTheSpikesAfterTheCheckpointSpendsTheHeartPickedUpThere) {
    Start(0, RouteIntoTheSpikes());
    ASSERT_TRUE(game.RunUntil([this] { return game.run().gatheredHearts == 1; }, 25.0));
    const int picked = game.audio().PlayCount("HeartSound");
    ASSERT_TRUE(game.RunUntil([this] { return game.run().gatheredHearts == 0; }, 25.0));
    EXPECT_TRUE(PlayerAlive());
    EXPECT_NEAR(game.Find("Character")->position().x, kCheckpointX, 0.1f);
    EXPECT_EQ(game.store().GetInt(keys::kCheckpointLevel), 1);
    EXPECT_EQ(game.run().totalHearts, 0);
    EXPECT_EQ(game.audio().PlayCount("HeartSound"), picked + 1);  // the respawn
    EXPECT_EQ(game.audio().StopCount("GameMusic"), 0);            // no final death
}

TEST_F(Level1, APitWithoutAHeartEndsTheAttemptAndTheLevelRestarts) {
    Start(0, RouteIntoThePit());
    ASSERT_TRUE(game.RunUntil([this] { return !PlayerAlive(); }, 25.0));
    const double died = game.time();
    const int gathered = game.run().gatheredCoins;
    EXPECT_GT(gathered, 0);
    EXPECT_EQ(game.run().totalCoins, kBankedCoins);  // the attempt's coins are taken off
    EXPECT_EQ(game.run().totalDiamonds, kBankedDiamonds);
    EXPECT_EQ(game.store().GetInt(keys::kTotalCoins), kBankedCoins);
    EXPECT_NE(game.Find("DeadGirl"), nullptr);
    game.RunUntil(died + 1.9);
    EXPECT_FALSE(PlayerAlive());
    game.RunUntil(died + 2.1);
    ASSERT_TRUE(PlayerAlive());
    EXPECT_EQ(game.sceneNumber(), 1);
    EXPECT_EQ(game.run().gatheredCoins, 0);
    EXPECT_EQ(game.run().totalCoins, kBankedCoins);
    EXPECT_EQ(game.Find("DeadGirl"), nullptr);
}

TEST(Level1Determinism, TheSameInputGivesTheSameGame) {
    nlohmann::json dumps[2];
    for (nlohmann::json& dump : dumps) {
        ScenarioGame game;
        game.Start(1);
        game.Script(test::Level1Route());
        game.RunUntil(26.0);
        dump = game.session().StateDump();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_GT(dumps[0]["sharedState"]["gatheredCoins"].get<int>(), 10);
}

}  // namespace
}  // namespace game
