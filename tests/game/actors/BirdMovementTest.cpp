#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/BirdMovement.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace game {
namespace {

const engine::Vec3 kFacingLeft{0.0f, -180.0f, 0.0f};
const engine::Vec3 kFacingRight{};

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
    const float step = bird.GetComponent<BirdMovement>()->speed / 60.0f;
    float left = bird.position().x, right = left, lastDx = 1.0f;
    int reversals = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        const float x = bird.position().x;
        harness.Frames(1);
        const float dx = bird.position().x - x;
        ASSERT_NEAR(std::abs(dx), step, 1e-4f) << "frame " << frame;
        if ((dx > 0) != (lastDx > 0)) ++reversals;
        lastDx = dx;
        left = std::min(left, bird.position().x);
        right = std::max(right, bird.position().x);
    }
    EXPECT_GE(reversals, 2);
    EXPECT_GT(left, 4.0f);
    EXPECT_LT(left, 5.0f);
    EXPECT_LT(right, 14.0f);
    EXPECT_GT(right, 13.0f);
}

TEST_F(BirdMovementTest, FirstTurnFacesLeftWhateverItWasPlacedWith) {
    engine::SceneObject& bird = *harness.Find("BuriedBird");
    const engine::Vec3 placed[] = {
        {0, 0, 0}, {0, -180, 0}, {0, 180, 0}, {0, 0, -45}, {30, 180, 10}};
    for (const engine::Vec3& rotation : placed) {
        bird.SetLocalRotation(rotation);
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

INSTANTIATE_TEST_SUITE_P(
    FrameLengths, BuriedBirdTest,
    ::testing::Values(
        GroundedCase{0.02f, {kFacingLeft, kFacingRight, kFacingLeft, kFacingRight}},
        GroundedCase{0.01f, {kFacingRight, kFacingLeft, kFacingRight, kFacingLeft, kFacingRight}},
        GroundedCase{0.04f, {kFacingLeft, kFacingRight, kFacingLeft}}),
    [](const ::testing::TestParamInfo<GroundedCase>& info) {
        return "FramesOf" + std::to_string(static_cast<int>(std::lround(info.param.frame * 1000))) +
               "ms";
    });

}  // namespace
}  // namespace game
