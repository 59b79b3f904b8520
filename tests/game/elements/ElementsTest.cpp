#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"
#include "game/actors/WalkingEnemy.hpp"
#include "game/elements/CrumblingPlatform.hpp"
#include "game/elements/MovingPlatform.hpp"
#include "game/elements/Spring.hpp"
#include "game/pickups/CoinBlock.hpp"
#include "game/pickups/SecretArea.hpp"
#include "tests/game/elements/ElementsWorld.hpp"

namespace game {
namespace {

using test::ElementsWorld;

// ---------------------------------------------------------------- moving platforms

struct PathCase {
    float seconds;
    float along;  // of the way to the far end
};

// travel 3 units at 1 unit/s with 0.5 s rests: out from 0.5 s to 3.5 s, back 4 s to 7 s.
const PathCase kPath[] = {{0.0f, 0.0f}, {0.4f, 0.0f}, {2.0f, 0.5f}, {3.5f, 1.0f},
                          {3.9f, 1.0f}, {5.5f, 0.5f}, {7.0f, 0.0f}, {9.0f, 0.5f}};

TEST(MovingPlatformPath, RestsAtEachEndAndTravelsEvenlyBetween) {
    MovingPlatform platform;
    platform.travelX = 3.0f;
    platform.travelY = -1.5f;
    platform.speed = std::hypot(3.0f, 1.5f) / 3.0f;
    platform.pause = 0.5f;
    for (const PathCase& c : kPath) {
        const engine::Vec2 offset = platform.OffsetAt(c.seconds);
        EXPECT_NEAR(offset.x, 3.0f * c.along, 1e-3f) << c.seconds;
        EXPECT_NEAR(offset.y, -1.5f * c.along, 1e-3f) << c.seconds;
    }
}

constexpr float kPlatformHalf = 0.25f;

TEST_F(ElementsWorld, PlatformStartsAtItsPhase) {
    // The lift is set 2 s into its round trip: 1.5 s on its way up at 1 unit/s.
    EXPECT_NEAR(h.Find("LateLift")->position().y - (h.Find("Lift")->position().y + 3.0f), 1.5f,
                0.05f);
}

TEST_F(ElementsWorld, PlatformMovingAcrossCarriesThePlayerStandingOnIt) {
    StandAt(5.0f, TopOf("Across", kPlatformHalf) + 0.05f);
    Seconds(0.3f);  // it still rests: she has landed
    const float startX = at().x;
    const float platformX = h.Find("Across")->position().x;
    Seconds(2.5f);
    const float carried = h.Find("Across")->position().x - platformX;
    EXPECT_GT(carried, 2.0f);
    EXPECT_NEAR(at().x - startX, carried, 0.05f);
    EXPECT_NEAR(feet(), TopOf("Across", kPlatformHalf), 0.05f);
}

TEST_F(ElementsWorld, LiftKeepsThePlayerOnItUpAndDown) {
    StandAt(12.0f, TopOf("Lift", kPlatformHalf) + 0.05f);
    Seconds(0.3f);
    const float startFeet = feet();
    float highest = feet(), farthestOff = 0.0f;
    for (int i = 0; i < static_cast<int>(7.0f / kTick); ++i) {
        Ticks(1);
        highest = std::max(highest, feet());
        farthestOff = std::max(farthestOff, std::abs(feet() - TopOf("Lift", kPlatformHalf)));
    }
    EXPECT_NEAR(highest - startFeet, 2.0f, 0.1f);
    EXPECT_LT(farthestOff, 0.1f);  // she never leaves it, going up nor coming down
    EXPECT_TRUE(player().onGround);
}

TEST_F(ElementsWorld, LiftComingDownWaitsForThePlayerUnderIt) {
    engine::SceneObject& lift = *h.Find("LowLift");
    Seconds(2.6f);  // the lift is up, about to come down
    const float up = lift.position().y;
    StandAt(42.5f, kFloorTop);
    Seconds(3.0f);
    // It came down onto her head and stopped there; she stands on the floor, unharmed.
    EXPECT_LT(lift.position().y, up);
    EXPECT_GT(lift.position().y - kPlatformHalf, kFloorTop + 0.9f);
    EXPECT_NEAR(feet(), kFloorTop, 0.05f);
    EXPECT_EQ(h.LiveObjectsNamed("Character"), 1);
    StandAt(40.0f, kFloorTop);  // out from under it, it goes on down
    Seconds(1.5f);
    EXPECT_NEAR(lift.position().y, 1.25f, 0.05f);
}

TEST_F(ElementsWorld, PlayerCanJumpOffAMovingPlatform) {
    StandAt(5.0f, TopOf("Across", kPlatformHalf) + 0.05f);
    Seconds(1.0f);
    const float before = feet();
    player().Jump();
    EXPECT_GT(HighestFeet(0.6f) - before, 0.9f);
}

// ---------------------------------------------------------------- crumbling platform

TEST_F(ElementsWorld, CrumblingPlatformFallsAMomentAfterTheLandingAndComesBack) {
    auto& slab = *h.ComponentOf<CrumblingPlatform>("Slab");
    auto* sprite = h.Find("Slab")->GetComponent<engine::Sprite>();
    const float top = TopOf("Slab", kPlatformHalf);
    StandAt(17.0f, top + 0.05f);
    Seconds(0.1f);
    EXPECT_TRUE(slab.crumbling());
    EXPECT_EQ(sprite->frame(), CrumblingPlatform::kCrackedFrame);
    Seconds(slab.crumbleDelay - 0.2f);
    EXPECT_TRUE(h.Shown("Slab"));  // still there: time to jump off
    EXPECT_NEAR(feet(), top, 0.05f);
    Seconds(0.3f);
    EXPECT_FALSE(h.Shown("Slab"));
    Seconds(0.5f);
    EXPECT_LT(feet(), top - 0.5f);  // she falls through where it was
    Seconds(slab.returnDelay);
    EXPECT_TRUE(h.Shown("Slab"));
    EXPECT_EQ(sprite->frame(), CrumblingPlatform::kWholeFrame);
    EXPECT_FALSE(slab.crumbling());
}

TEST_F(ElementsWorld, CrumblingPlatformLeftAloneStaysWhole) {
    Seconds(5.0f);
    EXPECT_TRUE(h.Shown("Slab"));
    EXPECT_FALSE(h.ComponentOf<CrumblingPlatform>("Slab")->crumbling());
}

// ---------------------------------------------------------------- spring

TEST_F(ElementsWorld, SpringLaunchesWellHigherThanAJump) {
    StandAt(19.0f, kFloorTop);
    player().Jump();
    const float jump = HighestFeet(1.0f) - kFloorTop;
    StandAt(19.5f, kFloorTop);
    Stick(1.0f, 0.0f);
    const float early = HighestFeet(0.45f);  // she reaches it after about 0.3 s
    EXPECT_EQ(h.Find("Spring")->GetComponent<engine::Sprite>()->frame(), Spring::kSprungFrame);
    const float launch = std::max(early, HighestFeet(1.5f)) - kFloorTop;
    EXPECT_GT(jump, 0.9f);
    EXPECT_GT(launch, 2.0f * jump);
    EXPECT_EQ(h.Find("Spring")->GetComponent<engine::Sprite>()->frame(), Spring::kRestFrame);
}

// ---------------------------------------------------------------- one-way plank

// Within a jump's reach of the floor (a jump lifts the feet about 1.07 units).
constexpr float kPlankTop = 1.8f + (48.0f / 2 - 6.0f) / 128.0f;

TEST_F(ElementsWorld, OneWayPlankLetsAJumpThroughFromBelowAndHoldsTheLanding) {
    StandAt(25.0f, kFloorTop);
    player().Jump();
    EXPECT_GT(HighestFeet(0.7f), kPlankTop);  // through it from below
    Seconds(1.0f);
    EXPECT_NEAR(feet(), kPlankTop, 0.05f);  // and down onto it
    EXPECT_TRUE(player().onGround);
}

TEST_F(ElementsWorld, OneWayPlankHoldsAPlayerDroppingOntoIt) {
    StandAt(25.0f, kPlankTop + 1.5f);
    Seconds(1.0f);
    EXPECT_NEAR(feet(), kPlankTop, 0.05f);
}

TEST_F(ElementsWorld, OneWayPlankDoesNotStopAPlayerWalkingUnderIt) {
    StandAt(23.5f, kFloorTop);
    Stick(1.0f, 0.0f);
    Seconds(1.0f);
    EXPECT_GT(at().x, 26.0f);
    EXPECT_NEAR(feet(), kFloorTop, 0.05f);
}

// ---------------------------------------------------------------- coin block

TEST_F(ElementsWorld, CoinBlockGivesOneCoinPerHitUntilItIsEmpty) {
    auto& block = *h.ComponentOf<CoinBlock>("Block");
    auto* sprite = h.Find("Block")->GetComponent<engine::Sprite>();
    h.run.totalCoins = 5;
    const int expectedCoins[] = {1, 2, 2};  // it holds two
    for (int hit = 0; hit < 3; ++hit) {
        StandAt(29.0f, kFloorTop);
        player().Jump();
        Seconds(1.0f);
        EXPECT_EQ(h.run.gatheredCoins, expectedCoins[hit]) << hit;
        EXPECT_EQ(h.run.totalCoins, 5 + expectedCoins[hit]) << hit;
    }
    EXPECT_EQ(block.coinsLeft(), 0);
    EXPECT_EQ(sprite->frame(), CoinBlock::kEmptyFrame);
}

TEST_F(ElementsWorld, CoinBlockStoodOnGivesNothing) {
    StandAt(29.0f, TopOf("Block", 0.5f) + 0.05f);
    Seconds(1.0f);
    EXPECT_EQ(h.run.gatheredCoins, 0);
    EXPECT_NEAR(feet(), TopOf("Block", 0.5f), 0.05f);
}

// ---------------------------------------------------------------- ghost

TEST_F(ElementsWorld, GhostFliesToAndFroAlongItsPathBobbing) {
    engine::SceneObject& ghost = *h.Find("Ghost");
    const float line = ghost.position().y;
    float left = ghost.position().x, right = left, low = line, high = line;
    for (int i = 0; i < 12 * 50; ++i) {
        Ticks(1);
        left = std::min(left, ghost.position().x);
        right = std::max(right, ghost.position().x);
        low = std::min(low, ghost.position().y);
        high = std::max(high, ghost.position().y);
    }
    EXPECT_GT(left, 31.0f);
    EXPECT_LT(left, 33.0f);
    EXPECT_GT(right, 36.0f);
    EXPECT_LT(right, 38.0f);
    EXPECT_NEAR(high - line, 0.2f, 0.02f);
    EXPECT_NEAR(line - low, 0.2f, 0.02f);
}

TEST_F(ElementsWorld, GhostStompedFromAboveDies) {
    engine::SceneObject& ghost = *h.Find("Ghost");
    body().SetPosition(ghost.FindChild("HeadCheck")->position().xy() + engine::Vec2{0.0f, 0.3f});
    body().SetVelocity({});
    Ticks(3);
    EXPECT_EQ(h.LiveObjectsNamed("Ghost"), 0);
    EXPECT_EQ(h.ObjectsNamed("DeadGhost"), 1);
    EXPECT_EQ(h.ObjectsNamed("Character"), 1);
}

TEST_F(ElementsWorld, GhostTouchedIsDeadly) {
    body().SetPosition(h.Find("Ghost")->position().xy());
    Ticks(2);
    EXPECT_EQ(h.LiveObjectsNamed("Character"), 0);
}

// ---------------------------------------------------------------- secret area

TEST_F(ElementsWorld, SecretAreaCountsOnceAnAttemptWithACue) {
    EXPECT_EQ(SecretArea::CountIn(h.scene()), 1);
    EXPECT_EQ(h.run.gatheredSecrets, 0);
    for (int visit = 0; visit < 2; ++visit) {
        StandAt(37.5f, kFloorTop);
        Stick(1.0f, 0.0f);
        Seconds(0.8f);
        // Its sparkle shows the first time only.
        EXPECT_EQ(h.ObjectsNamed("SecretFoundFx"), visit == 0 ? 1 : 0) << visit;
        Stick(-1.0f, 0.0f);
        Seconds(1.0f);
    }
    EXPECT_EQ(h.run.gatheredSecrets, 1);
    EXPECT_TRUE(h.ComponentOf<SecretArea>("Secret")->found());
}

TEST_F(ElementsWorld, NewLevelStartForgetsTheSecretsFound) {
    h.run.gatheredSecrets = 3;
    ASSERT_TRUE(h.Load(1, test::GameFixtures() / "elements" / "elements_world.tmj"));
    EXPECT_EQ(h.run.gatheredSecrets, 0);
}

}  // namespace
}  // namespace game
