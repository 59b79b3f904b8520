// Rigid bodies: gravity, velocity, teleports, objects moved by hand taking their body
// along, and drawing between physics poses.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/physics/RigidBody.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;

class Body : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.Load(test::kWorld));
        ball = &h.Object("Ball");
        body = ball->GetComponent<engine::RigidBody>();
        h.ProbeOf("Ball").drive = false;
    }
    EngineHarness h;
    engine::SceneObject* ball = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST_F(Body, FallsUnderGravity) {
    h.Frames(3, 0.02f);
    // Three steps of semi-implicit Euler: v = 3 g dt, y falls by 6 g dt².
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.06f, 1e-4f);
    EXPECT_NEAR(body->position().y, 4.75f - 6 * 9.81f * 0.0004f, 1e-4f);
}

TEST_F(Body, GravityScaleZeroFloatsAndVelocityCarriesOn) {
    body->SetGravityScale(0.0f);
    body->SetVelocity({1.0f, 0.0f});
    h.Frames(50, 0.02f);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body->position().y, 4.75f, 1e-4f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.0f);
}

TEST_F(Body, AnObjectMovedByHandTakesItsBodyAlong) {
    h.Frames(10);
    ball->SetPosition({10, 5, 0});
    EXPECT_FLOAT_EQ(body->position().x, 10.0f);
    EXPECT_FLOAT_EQ(body->position().y, 5.0f);
    h.Frames(1);
    EXPECT_NEAR(ball->position().x, 10.0f, 0.01f);
    EXPECT_NEAR(ball->position().y, 5.0f, 0.05f);
    h.Frames(120);
    EXPECT_NEAR(ball->position().y, 1.25f, 0.01f);  // it lands on the grass below
    EXPECT_NEAR(ball->position().x, 10.0f, 0.01f);
}

TEST_F(Body, AHiddenBodyMovedByHandIsThereWhenShown) {
    ball->SetActive(false);
    ball->SetPosition({14, 6, 0});
    h.Frames(10);
    EXPECT_FLOAT_EQ(ball->position().y, 6.0f);  // hidden: no physics
    ball->SetActive(true);
    h.Frames(120);
    EXPECT_NEAR(ball->position().x, 14.0f, 0.01f);
    EXPECT_NEAR(ball->position().y, 4.25f, 0.01f);  // on the dirt ledge
}

TEST_F(Body, TeleportMovesObjectAndBodyAtOnce) {
    body->SetPosition({2, 6});
    EXPECT_FLOAT_EQ(ball->position().x, 2.0f);
    EXPECT_FLOAT_EQ(ball->position().y, 6.0f);
}

TEST_F(Body, IsDrawnBetweenPhysicsPosesAndIsAtItsPoseInPhysicsTicks) {
    std::vector<float> gapsInTicks;
    h.ProbeOf("Ball").onFixedUpdate = [&](test::Probe& p) {
        gapsInTicks.push_back(p.object().position().y - body->position().y);
    };
    for (int frame = 0; frame < 30; ++frame) {
        h.Frames(1);
        // Drawn between the last two poses: at or above the body, at most one step behind.
        const float lastStep = -body->velocity().y * 0.02f;
        EXPECT_GE(ball->position().y, body->position().y - 1e-5f) << frame;
        EXPECT_LE(ball->position().y, body->position().y + lastStep + 1e-5f) << frame;
    }
    EXPECT_GT(ball->position().y, body->position().y);
    for (float gap : gapsInTicks) EXPECT_EQ(gap, 0.0f);
}

// The object is drawn behind its body between steps; turning or mirroring it there (a
// character facing the other way) must not pull the body back to where it is drawn.
TEST_F(Body, TurningOrScalingTheObjectLeavesItsBodyWhereItIs) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"scale",
         [&] {
             ball->SetLocalScale({-1, 1, 1});
         }},
        {"rotation",
         [&] {
             ball->SetLocalRotation({0, -180, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        h.Frames(7);  // frames of 1/60 s end between physics steps while the ball falls
        const engine::Vec2 before = body->position();
        ASSERT_GT(ball->position().y, before.y + 1e-4f) << what;
        change();
        EXPECT_FLOAT_EQ(body->position().x, before.x) << what;
        EXPECT_FLOAT_EQ(body->position().y, before.y) << what;
    }
}

TEST_F(Body, AChildOfABodyRidesAlong) {
    engine::SceneObject& hat = h.scene().CreateObject("Hat", ball);
    hat.SetLocalPosition({0, 0.5f, 0});
    h.Frames(120);
    EXPECT_NEAR(hat.position().y, 1.75f, 0.01f);
}

}  // namespace

// A carried body: the shift moves body and drawing together, with no jump back between
// physics poses, and gravity goes on from where it was.
TEST(BodyShift, MovesTheBodyAndItsDrawingAlikeAndKeepsItsSpeed) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.ProbeOf("Ball").drive = false;
    engine::SceneObject& ball = h.Object("Ball");
    auto* body = ball.GetComponent<engine::RigidBody>();
    h.Frames(3, 0.02f);
    const engine::Vec2 before = body->position();
    const engine::Vec2 speed = body->velocity();
    body->ShiftBy({2.0f, 0.5f});
    EXPECT_NEAR(body->position().x, before.x + 2.0f, 1e-5f);
    EXPECT_NEAR(body->position().y, before.y + 0.5f, 1e-5f);
    EXPECT_EQ(body->velocity().x, speed.x);
    EXPECT_EQ(body->velocity().y, speed.y);
    h.Frames(1, 0.01f);  // half a step: drawn between the two shifted poses
    EXPECT_NEAR(ball.position().x, before.x + 2.0f, 1e-3f);
    EXPECT_GT(ball.position().y, before.y + 0.4f);
}
