#pragma once
// Follows a patrolling actor frame by frame: every frame it must move exactly one step, one
// way or the other. The track counts how often it turned back and keeps the farthest it
// went each way, for the test to hold against its own bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace test {

class PatrolTrack {
  public:
    explicit PatrolTrack(const engine::SceneObject& actor) : actor_(actor) {
        leftmost_ = rightmost_ = actor.position().x;
        lowest_ = highest_ = actor.position().y;
    }

    // Runs `frames` frames of 1/60 s; a frame whose move is not one step fails the test
    // there (wrap the call in ASSERT_NO_FATAL_FAILURE).
    void Follow(GameHarness& harness, float step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float x = actor_.position().x;
            harness.Frames(1);
            const engine::Vec3 at = actor_.position();
            const float dx = at.x - x;
            ASSERT_NEAR(std::abs(dx), step, 1e-4f) << "frame " << frame;
            if ((dx > 0) != (lastDx_ > 0)) ++reversals_;
            lastDx_ = dx;
            leftmost_ = std::min(leftmost_, at.x);
            rightmost_ = std::max(rightmost_, at.x);
            lowest_ = std::min(lowest_, at.y);
            highest_ = std::max(highest_, at.y);
        }
    }

    // A first step to the left counts as a turn.
    int reversals() const { return reversals_; }
    float leftmost() const { return leftmost_; }
    float rightmost() const { return rightmost_; }
    float lowest() const { return lowest_; }
    float highest() const { return highest_; }

  private:
    const engine::SceneObject& actor_;
    float lastDx_ = 1.0f;
    int reversals_ = 0;
    float leftmost_, rightmost_, lowest_, highest_;
};

}  // namespace test
