// The moments without a sound of their own answer with a picture: a puff of dust where a
// jump leaves the ground (once per jump, with or without a jump button), and a burst when
// a checkpoint is raised anew (not when it is touched again), and a heart dropping from
// the hearts counter when a respawn spends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/Keys.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using test::ScenarioGame;

int Count(ScenarioGame& game, const std::string& name) {
    const auto& objects = game.scene().objects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const auto& o) {
        return o->name() == name && !o->removalPending();
    }));
}

TEST(SilentMoments, AJumpLeavesOnePuffOfDust) {
    ScenarioGame game;
    game.Start(1);
    game.Script("0.5 jump\n");
    game.RunUntil(0.45);
    EXPECT_EQ(Count(game, "player_jump_dust"), 0);
    game.RunUntil(0.6);
    EXPECT_EQ(Count(game, "player_jump_dust"), 1);
}

TEST(SilentMoments, AStickHeldUpLeavesOnePuffPerJump) {
    ScenarioGame game;
    game.store().SetInt(keys::kJumpType, 0);
    game.Start(1);
    game.Script("0.5 axis 0 1\n");
    game.RunUntil(0.7);
    EXPECT_EQ(Count(game, "player_jump_dust"), 1);
}

TEST(SilentMoments, ACheckpointRaisedAnewSendsUpABurstOnce) {
    ScenarioGame game;
    game.Start(1);
    game.Script(test::Level1RouteBefore(13.0));
    ASSERT_TRUE(game.RunUntil([&] { return game.store().HasKey(keys::kCheckpointLevel); }, 13.0));
    EXPECT_EQ(Count(game, "checkpoint_raise"), 1);
    game.Seconds(0.2);  // still inside the checkpoint's area
    EXPECT_EQ(Count(game, "checkpoint_raise"), 1);
}

TEST(SilentMoments, AHeartSpentOnARespawnDropsFromTheCounter) {
    ScenarioGame game;
    game.Start(1);
    // On into the spikes after the checkpoint, with the heart picked up just before them.
    game.Script(test::Level1RouteBefore(15.0));
    auto shown = [&game] { return game.Find("HeartLossCueShown")->activeInHierarchy(); };
    game.RunUntil(5.0);
    EXPECT_FALSE(shown());
    ASSERT_TRUE(game.RunUntil(shown, 25.0));
    EXPECT_EQ(game.store().GetInt(keys::kTotalHearts), 0);
    EXPECT_NE(game.Find("Character"), nullptr);  // a respawn, not the end
    game.Seconds(1.0);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace game
