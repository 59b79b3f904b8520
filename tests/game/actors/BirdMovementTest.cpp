/*
 * Flies birds through a loaded level and checks where and when they turn round. The tests share
 * one fixture that loads the level, then advance the harness frame by frame and read the bird's
 * position or rotation. One bird patrols between two walls, while BuriedBird has ground at its
 * front and so turns again and again, which the rotation tests use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/BirdMovement.hpp"
#include "tests/game/actors/Facing.hpp"
#include "tests/game/actors/PatrolTrack.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace game {
namespace {

using test::kFacingLeft;
using test::kFacingRight;

class BirdMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Load(1, test::GameFixtures() / "actors" / "companions.tmj"))
            << harness.engine->lastLoadError();
    }
    test::GameHarness harness;
};

TEST_F(BirdMovementTest, FliesToAndFroBetweenTwoWalls) {
    // The walls' inner faces are at x = 4 and x = 14.
    engine::SceneObject& bird = *harness.Find("Bird");
    // The distance covered in a sixtieth of a second.
    const float step = bird.GetComponent<BirdMovement>()->speed / 60.0f;
    test::PatrolTrack track(bird);
    // A fatal failure inside a helper ends only the helper; this macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(track.Follow(harness, step, 12 * 60));
    EXPECT_GE(track.reversals(), 2);
    // The bird must turn before its position reaches the wall's face, yet less than one unit away
    // from it.
    EXPECT_GT(track.leftmost(), 4.0f);
    EXPECT_LT(track.leftmost(), 5.0f);
    EXPECT_LT(track.rightmost(), 14.0f);
    EXPECT_GT(track.rightmost(), 13.0f);
}

TEST_F(BirdMovementTest, FirstTurnFacesLeftWhateverItWasPlacedWith) {
    engine::SceneObject& bird = *harness.Find("BuriedBird");
    const engine::Vec3 placed[] = {
        {0, 0, 0}, {0, -180, 0}, {0, 180, 0}, {0, 0, -45}, {30, 180, 10}};
    for (const engine::Vec3& rotation : placed) {
        bird.SetLocalRotation(rotation);
        // Each pass must start as a first turn. Without this reset the bird would turn the other
        // way on every second pass.
        bird.GetComponent<BirdMovement>()->movingRight = true;
        harness.Frames(1, 0.02f);
        EXPECT_EQ(bird.localRotation(), kFacingLeft)
            << rotation.x << " " << rotation.y << " " << rotation.z;
    }
}

struct GroundedCase {
    float frame;
    // Rotation after each frame: it first turns on the frame of the first physics tick.
    std::vector<engine::Vec3> rotations;
};

class BuriedBirdTest : public BirdMovementTest,
                       public ::testing::WithParamInterface<GroundedCase> {};

TEST_P(BuriedBirdTest, TurnsOnEveryFrameWhileItsFrontTouchesGround) {
    const GroundedCase& c = GetParam();
    engine::SceneObject& bird = *harness.Find("BuriedBird");
    for (std::size_t i = 0; i < c.rotations.size(); ++i) {
        harness.Frames(1, c.frame);
        EXPECT_EQ(bird.localRotation(), c.rotations[i]) << "after frame " << i;
    }
}

// At 0.01 s the first frame passes without a physics tick, so the bird still faces right and turns
// first on the second frame. After that it ends each frame facing the other way, whatever the
// frame length.
INSTANTIATE_TEST_SUITE_P(
    FrameLengths, BuriedBirdTest,
    ::testing::Values(
        GroundedCase{0.02f, {kFacingLeft, kFacingRight, kFacingLeft, kFacingRight}},
        GroundedCase{0.01f, {kFacingRight, kFacingLeft, kFacingRight, kFacingLeft, kFacingRight}},
        GroundedCase{0.04f, {kFacingLeft, kFacingRight, kFacingLeft}}),
    [](const ::testing::TestParamInfo<GroundedCase>& info) {
        // Rounding keeps a product just below a whole number, possible with 0.01f, from being cut
        // to 9.
        return "FramesOf" + std::to_string(static_cast<int>(std::lround(info.param.frame * 1000))) +
               "ms";
    });

}  // namespace
}  // namespace game
