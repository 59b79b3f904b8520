/*
 * Checks how the butterfly follows the character: when it rests, how far it steps, and what stops
 * it. The fixture loads a level and finds both objects, then Place sets their positions and the
 * butterfly's speed before frames are run. The expected values are worked out from those numbers,
 * not from the level's layout.
 */
#include <gtest/gtest.h>

#include "game/actors/ButterflyMovement.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

class ButterflyMovementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Load(1, test::GameFixtures() / "actors" / "companions.tmj"))
            << harness.engine->lastLoadError();
        butterfly = harness.Find("Butterfly");
        character = harness.Find("Character");
    }
    void Place(engine::Vec3 butterflyAt, engine::Vec3 characterAt, float speed) {
        butterfly->SetPosition(butterflyAt);
        character->SetPosition(characterAt);
        butterfly->GetComponent<ButterflyMovement>()->speed = speed;
    }
    test::GameHarness harness;
    // Both point to objects of the harness's scene and are looked up again for each test, after
    // the load.
    engine::SceneObject* butterfly = nullptr;
    engine::SceneObject* character = nullptr;
};

struct RestCase {
    const char* name;
    engine::Vec3 butterfly;
    bool moves;
};

class ButterflyRestTest : public ButterflyMovementTest,
                          public ::testing::WithParamInterface<RestCase> {};

// The limit itself still counts as near. Both 6.5 and 29.5 are exact in binary, so those rows lie
// precisely on it, and their exact comparison also catches a tiny drift at rest.
TEST_P(ButterflyRestTest, MovesOnlyWhenFartherThanHalfAUnit) {
    const RestCase& c = GetParam();
    Place(c.butterfly, {30, 6, 0}, 3.0f);
    harness.Frames(1);
    if (c.moves) {
        EXPECT_NE(butterfly->position(), c.butterfly);
    } else {
        EXPECT_EQ(butterfly->position(), c.butterfly);
    }
}

// 2^-12 is the smallest step the float grid holds near 6.5.
INSTANTIATE_TEST_SUITE_P(
    Distances, ButterflyRestTest,
    ::testing::Values(RestCase{"OnThePlayer", {30, 6, 0}, false},
                      RestCase{"ExactlyHalfAUnitAbove", {30, 6.5f, 0}, false},
                      RestCase{"ExactlyHalfAUnitLeft", {29.5f, 6, 0}, false},
                      RestCase{"JustBeyondHalfAUnit", {30, 6.5f + 1.0f / 4096, 0}, true},
                      RestCase{"FarAway", {20, 2, 0}, true}),
    test::CaseName{});

TEST_F(ButterflyMovementTest, StepsStraightTowardThePlayerAtItsSpeed) {
    Place({26, 3, 0}, {30, 6, 0}, 3.0f);  // 5 units away, along (0.8, 0.6)
    // The step is 3 × 0.1 = 0.3 units, so x grows by 0.3 × 0.8 = 0.24 and y by 0.3 × 0.6 = 0.18.
    harness.Frames(1, 0.1f);
    EXPECT_NEAR(butterfly->position().x, 26.24f, 1e-5f);
    EXPECT_NEAR(butterfly->position().y, 3.18f, 1e-5f);
}

TEST_F(ButterflyMovementTest, FastButterflyLandsExactlyOnThePlayerAndWaits) {
    Place({33, 9, 0}, {30, 6, 0}, 1000.0f);
    // The butterfly is about 4.24 units away, and its step is cut short at the target instead of
    // overshooting.
    harness.Frames(1);
    EXPECT_EQ(butterfly->position(), (engine::Vec3{30, 6, 0}));
    // 0.4 units away is within the resting distance, so it waits; 0.6 is beyond it, and it then
    // goes all the way, not just to the edge of that distance.
    character->SetPosition({30.4f, 6, 0});
    harness.Frames(5);
    EXPECT_EQ(butterfly->position(), (engine::Vec3{30, 6, 0}));
    character->SetPosition({30.6f, 6, 0});
    harness.Frames(1);
    EXPECT_EQ(butterfly->position(), (engine::Vec3{30.6f, 6, 0}));
}

TEST_F(ButterflyMovementTest, KeepsItsDepthUntilItsFirstMove) {
    // Only 0.3 units away in x and y, so it rests. Depth is left out of the distance: with it, the
    // gap would be over 2.5.
    Place({30, 6.3f, 2.5f}, {30, 6, 0}, 3.0f);
    harness.Frames(5);
    EXPECT_EQ(butterfly->position().z, 2.5f);
    character->SetPosition({34, 6, 0});
    // One frame is enough to bring the depth to 0; it does not shrink step by step.
    harness.Frames(1);
    EXPECT_EQ(butterfly->position().z, 0.0f);
}

TEST_F(ButterflyMovementTest, StaysPutOnceThePlayerIsGone) {
    Place({26, 3, 0}, {30, 6, 0}, 3.0f);
    harness.scene().Remove(*character);
    // The resting position is read after this frame, so the test asks for stillness from then on,
    // not during the frame itself.
    harness.Frames(1);
    const engine::Vec3 at = butterfly->position();
    harness.Frames(30);
    EXPECT_EQ(harness.Find("Character"), nullptr);
    EXPECT_EQ(butterfly->position(), at);
}

TEST_F(ButterflyMovementTest, HiddenButterflyDoesNotMove) {
    Place({26, 3, 0}, {30, 6, 0}, 3.0f);
    // The character is 5 units away, well beyond the resting distance, so only being inactive
    // holds the butterfly back.
    butterfly->SetActive(false);
    harness.Frames(10);
    EXPECT_EQ(butterfly->position(), (engine::Vec3{26, 3, 0}));
}

}  // namespace
}  // namespace game
