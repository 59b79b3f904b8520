#pragma once
// A platform that travels to and fro along a straight path (across, up and down, or
// both), resting a moment at each end. It is a kinematic body, so Box2D pushes whatever
// it meets; what stands on it is carried along: moved across with it, and held down onto
// it on the way down, since the player's own step sets only her running speed. Coming
// down onto something under it, it waits until that has gone.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class MovingPlatform : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;

    // Where the platform is `seconds` after the level's start, from where it was placed.
    engine::Vec2 OffsetAt(float seconds) const;

    // The far end of the path, from where the platform is placed, in world units.
    float travelX = 0.0f;
    float travelY = 0.0f;
    float speed = 1.0f;  // world units per second
    float pause = 0.5f;  // seconds of rest at each end
    // Seconds into its round trip at the level's start: levels time a platform to be
    // where the runner needs it when she gets there.
    float phase = 0.0f;

  private:
    void Carry(engine::Vec2 velocity, float seconds) const;
    bool Blocked() const;

    engine::Vec2 start_;
    float clock_ = 0.0f;
    engine::RigidBody* body_ = nullptr;
    engine::Collider* collider_ = nullptr;
};

}  // namespace game
