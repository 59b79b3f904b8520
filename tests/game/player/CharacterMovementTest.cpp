// The player's movement on physics ticks: stick thresholds, running, jumping only from
// ground or dirt, the stick jump without a jump button, ladders, turning, and what the
// animator and the walking dust are told.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using test::PlayerWorld;

// A raw stick axis and the run direction it must turn into.
struct ThresholdCase {
    float axis;
    float horizontal;
};

// The threshold counts as pushed on both sides: 0.5 and -0.5 run, while 0.49 and -0.49 do nothing.
const ThresholdCase kThresholds[] = {
    {0.5f, 1.0f}, {0.49f, 0.0f}, {-0.5f, -1.0f}, {-0.49f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
};

class StickThreshold : public PlayerWorld, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(StickThreshold, GivesFullSpeedOrNone) {
    Load();
    PlaceAt(kOnGrass);
    Stick(GetParam().axis, 0.0f);
    Ticks(1);
    EXPECT_EQ(player().horizontal, GetParam().horizontal);
    // Half a push and a full push give the same speed, since the velocity is built from the
    // stepped value and not from the raw axis.
    EXPECT_FLOAT_EQ(body().velocity().x, GetParam().horizontal * player().movementSpeed);
}

INSTANTIATE_TEST_SUITE_P(Axes, StickThreshold, ::testing::ValuesIn(kThresholds));

// ---------------------------------------------------------------- jumping

struct JumpCase {
    const char* name;
    engine::Vec2 at;
    bool jumps;
};

// Shared by the button and the stick suites, so both ways of jumping obey the same rule about
// where a jump may start.
const JumpCase kJumps[] = {
    {"OnGrass", PlayerWorld::kOnGrass, true},
    {"OnBricks", PlayerWorld::kOnBricks, true},
    {"InTheAir", PlayerWorld::kInTheAir, false},
};

class JumpButton : public PlayerWorld, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpButton, JumpsOnlyFromGroundOrDirtAndAlwaysSetsVertical) {
    Load();
    PlaceAt(GetParam().at);
    // Read before the press, because a press in the air must leave this speed exactly as it was.
    const float before = body().velocity().y;
    h.input.PressJump();  // Space: the jump button on show
    // A frame this short runs no physics tick. Gravity would otherwise change the speed and the
    // exact comparison below would fail.
    h.Frames(1, 0.001f);  // the press, before the next physics tick
    EXPECT_EQ(player().vertical, 1.0f);
    EXPECT_EQ(body().velocity().y, GetParam().jumps ? player().jumpForce : before);
}

INSTANTIATE_TEST_SUITE_P(Where, JumpButton, ::testing::ValuesIn(kJumps), test::CaseName{});

class StickJump : public PlayerWorld, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(StickJump, PushingUpJumpsWhenThereIsNoJumpButton) {
    // Jump type 0 means no jump button, which is what lets the stick start a jump.
    h.store.SetInt(keys::kJumpType, 0);
    Load();
    PlaceAt(GetParam().at);
    const float before = body().velocity().y;
    Stick(0.0f, 0.7f);
    Ticks(1);
    EXPECT_EQ(player().vertical, 1.0f);
    // A whole tick passes here, so gravity has changed the speed and an exact match is no use. A
    // jump adds far more than the margin of 1, while falling only lowers the value.
    EXPECT_EQ(body().velocity().y > before + 1.0f, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Where, StickJump, ::testing::ValuesIn(kJumps), test::CaseName{});

using Movement = PlayerWorld;

TEST_F(Movement, WithAJumpButtonTheStickNeverJumps) {
    Load();
    PlaceAt(kOnGrass);
    // Nothing is stored for the jump type, so the default button is on show and even a full push
    // up must leave vertical at 0.
    Stick(0.0f, 1.0f);
    Ticks(3);
    EXPECT_EQ(player().vertical, 0.0f);
    EXPECT_NEAR(body().velocity().y, 0.0f, 0.05f);
}

TEST_F(Movement, OnBricksOnlyTheAirLayerIsOffAndTheDustIsLeftAlone) {
    Load();
    PlaceAt(kOnBricks);
    Stick(1.0f, 0.0f);
    Ticks(2);
    // Bricks count as dirt and not as ground. Either one switches the air layer off, but running
    // here does not start the dust as it does on grass.
    EXPECT_FALSE(player().onGround);
    EXPECT_TRUE(player().onDirt);
    EXPECT_EQ(player().ActiveAnimator()->GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(Playing("WalkDust"));
}

TEST_F(Movement, RunningOnGrassRaisesDustAndStoppingLaysIt) {
    Load();
    PlaceAt(kOnGrass);
    Stick(1.0f, 0.0f);
    Ticks(2);
    EXPECT_TRUE(Playing("WalkDust"));
    EXPECT_EQ(player().ActiveAnimator()->GetFloat("HorizontalSpeed"), 1.0f);
    Stick(0.0f, 0.0f);
    Ticks(1);
    EXPECT_FALSE(Playing("WalkDust"));
}

TEST_F(Movement, InTheAirTheAirLayerShowsWithTheFallSpeed) {
    Load();
    PlaceAt(kInTheAir);
    // Five ticks let gravity build up a fall speed, so VerticalSpeed is clearly below zero.
    Ticks(5);
    engine::Animator& animator = *player().ActiveAnimator();
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    EXPECT_LT(animator.GetFloat("VerticalSpeed"), 0.0f);
    EXPECT_FALSE(animator.GetBool("OnGround"));
    EXPECT_EQ(body().gravityScale(), 2.0f);
}

TEST_F(Movement, WornPartsShowTheFrameTheBodyShows) {
    h.store.SetInt(keys::EquipShop(3), 1);
    Load();
    PlaceAt(kOnGrass);
    Stick(1.0f, 0.0f);
    // Comparing after each frame catches a worn part that lags behind the body by even one frame,
    // which a single check at the end could miss.
    for (int frame = 0; frame < 40; ++frame) {
        h.Frames(1);
        const int body = h.Find("Girl")->GetComponent<engine::Sprite>()->frame();
        ASSERT_EQ(h.Find("Ability3")->GetComponent<engine::Sprite>()->frame(), body) << frame;
    }
    // Guards the loop above: the clip has to reach the running frames, or two sprites stuck on one
    // early frame would pass.
    EXPECT_GE(h.Find("Ability3")->GetComponent<engine::Sprite>()->frame(), 4);  // running frames
}

TEST_F(Movement, TurnsOnceWhenRunningLeft) {
    Load();
    PlaceAt(kOnGrass);
    // Turning is a change of sign in the x scale, so the starting value is kept to compare with.
    const float scaleX = h.Find("Character")->localScale().x;
    Stick(-1.0f, 0.0f);
    Ticks(1);
    EXPECT_FALSE(player().facingRight);
    EXPECT_EQ(h.Find("Character")->localScale().x, -scaleX);
    // The stick stays left for five more ticks. If the turn were repeated on each tick, the sign
    // would flip back and forth.
    Ticks(5);
    EXPECT_EQ(h.Find("Character")->localScale().x, -scaleX);
    Stick(1.0f, 0.0f);
    Ticks(1);
    EXPECT_TRUE(player().facingRight);
    EXPECT_EQ(h.Find("Character")->localScale().x, scaleX);
}

// ---------------------------------------------------------------- ladders

using Ladder = PlayerWorld;

// Being on the ladder switches gravity off, shows layer 2 and stops the animator at speed 0, so
// the climbing pose is held still. The first jump sets the climb speed and lets the animation run.
TEST_F(Ladder, HangsStillUntilTheFirstJumpThenClimbs) {
    Load();
    PlaceAt(kBelowLadder);
    Ticks(2);
    ASSERT_TRUE(player().onLadder);
    EXPECT_EQ(body().gravityScale(), 0.0f);
    EXPECT_NEAR(body().velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(player().ActiveAnimator()->GetLayerWeight(2), 1.0f);
    EXPECT_EQ(player().ActiveAnimator()->speed(), 0.0f);
    h.input.PressJump();
    Ticks(1);
    EXPECT_FLOAT_EQ(body().velocity().y, player().climbSpeed);
    EXPECT_EQ(player().ActiveAnimator()->speed(), 1.0f);
    const float y = body().position().y;
    Ticks(10);
    // At a steady speed, ten ticks cover 10 * kTick * climbSpeed. This holds only if gravity stays
    // off and the climb goes on without a second press.
    EXPECT_NEAR(body().position().y - y, 10 * kTick * player().climbSpeed, 0.01f);
}

TEST_F(Ladder, ClimbsDownWithTheStickAndStopsWhenReleased) {
    // Without a jump button the stick's vertical axis drives the climb, and letting go sets it
    // back to zero.
    h.store.SetInt(keys::kJumpType, 0);
    Load();
    PlaceAt({6.5f, 3.0f});
    Ticks(2);
    ASSERT_TRUE(player().onLadder);
    Stick(0.0f, -1.0f);
    Ticks(2);
    EXPECT_FLOAT_EQ(body().velocity().y, -player().climbSpeed);
    Stick(0.0f, 0.0f);
    Ticks(1);
    EXPECT_NEAR(body().velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(player().ActiveAnimator()->speed(), 0.0f);
}

TEST_F(Ladder, LeavingItBringsGravityBackOnTheNextTick) {
    Load();
    PlaceAt(kBelowLadder);
    Ticks(2);
    ASSERT_TRUE(player().onLadder);
    // Moves the player away without removing the ladder. One tick is enough to bring back gravity
    // and hide the climbing layer.
    PlaceAt(kOnGrass);
    Ticks(1);
    EXPECT_FALSE(player().onLadder);
    EXPECT_EQ(body().gravityScale(), 2.0f);
    EXPECT_EQ(player().ActiveAnimator()->GetLayerWeight(2), 0.0f);
}

// A ladder that goes while the player is on it takes the climbing with it.
TEST_F(Ladder, ALadderRemovedUnderThePlayerBringsGravityBack) {
    Load();
    PlaceAt(kBelowLadder);
    Ticks(2);
    ASSERT_TRUE(player().onLadder);
    // The player does not move, so the ladder has to be dropped because it is gone and not because
    // the player walked out of it.
    h.scene().Remove(*h.Find("Ladder"));
    Ticks(2);
    EXPECT_FALSE(player().onLadder);
    EXPECT_EQ(body().gravityScale(), 2.0f);
}

}  // namespace
}  // namespace game
