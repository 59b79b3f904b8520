#pragma once
// The level elements' tests share one small level (tests/fixtures/game/elements): a grass
// floor with every element on it, the real templates and the real player.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.hpp"
#include "game/player/CharacterController.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace test {

class ElementsWorld : public ::testing::Test {
  public:
    static constexpr float kTick = 0.02f;  // one physics tick per frame
    static constexpr float kFloorTop = 1.0f;
    static constexpr float kHalfHeight = 0.475f;  // the player's collider, centre to feet

  protected:
    void SetUp() override {
        const auto file = GameFixtures() / "elements" / "elements_world.tmj";
        ASSERT_TRUE(h.Load(1, file)) << h.engine->lastLoadError();
    }
    game::CharacterController& player() {
        return *h.ComponentOf<game::CharacterController>("Character");
    }
    engine::RigidBody& body() { return *h.Find("Character")->GetComponent<engine::RigidBody>(); }
    engine::Vec2 at() { return body().position(); }
    float feet() { return at().y - kHalfHeight; }
    // Puts the player's feet at (x, y), at rest.
    void StandAt(float x, float y) {
        body().SetPosition({x, y + kHalfHeight});
        body().SetVelocity({});
        Ticks(1);
    }
    void Ticks(int count) { h.Frames(count, kTick); }
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / kTick + 0.5f)); }
    void Stick(float x, float y) { h.input.SetScriptAxes({x, y}); }
    // The highest the player's feet come within `seconds`.
    float HighestFeet(float seconds) {
        float highest = feet();
        for (int i = 0; i < static_cast<int>(seconds / kTick); ++i) {
            Ticks(1);
            highest = std::max(highest, feet());
        }
        return highest;
    }
    // The top of a named object's solid, from its position and size.
    float TopOf(const std::string& name, float halfThickness) {
        return h.Find(name)->position().y + halfThickness;
    }

    GameHarness h;
};

}  // namespace test
