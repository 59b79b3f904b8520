/*
 * Loads scene 1 directly through the engine, runs 120 frames, checks that the ball ends near y
 * 1.25 and prints the journal.
 */
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

TEST(EngineSmoke, BallFallsOntoGroundThroughTheZone) {
    test::EngineHarness h;
    ASSERT_TRUE(h.engine->LoadScene(1)) << h.engine->lastLoadError();
    h.Frames(120);
    auto& ball = h.Object("Ball");
    EXPECT_NEAR(ball.position().y, 1.25f, 0.05f);
    for (auto& line : h.journal) std::cout << line << "\n";
}

}  // namespace
