#pragma once
// A Box2D body for its scene object: velocity, position and gravity scale. Its object
// follows the body; moving the object by hand moves the body with it.
#include <box2d/box2d.h>

#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/BodyLink.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class RigidBody : public Component, public BodyLink {
  public:
    enum class Type { Dynamic, Kinematic, Static };

    ~RigidBody() override;

    void Describe(Schema& schema) override;
    void Prepare() override;
    void OnActiveChanged(bool active) override;

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The body's own position (the object may be drawn between two physics poses).
    Vec2 position() const;
    void SetPosition(Vec2 position);
    // Moves the body by `delta` at once, its drawing still smooth between physics poses
    // (a platform carrying what stands on it).
    void ShiftBy(Vec2 delta);

    // Engine use.
    b2Body* EnsureBody();
    void FollowObject() override;
    void StorePoseAfterStep();
    void MoveObjectBetweenPoses(float alpha);
    void MoveObjectToPose();

  private:
    b2BodyType Box2DType() const;

    Type type_ = Type::Dynamic;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = true;
    b2Body* body_ = nullptr;
    Vec2 previousPose_;
    Vec2 currentPose_;
};

}  // namespace engine
