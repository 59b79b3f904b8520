#pragma once
// A 2D collider: a solid shape or a trigger area on its object's physics layer. It joins
// the body of a RigidBody on the same object, or else gets a body of its own that
// follows its object's transform (moved scenery, patrolling enemies, pickups).
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
  public:
    enum class Shape { Box, Circle, Capsule };
    // Where a body touches a solid collider: on top of it, or under it.
    enum class Side { Above, Below };

    ~Collider() override;

    void Describe(Schema& schema) override;
    std::string CheckFields() const override;
    void Prepare() override;
    void OnActiveChanged(bool active) override;
    // Removed, it leaves the areas it is in; at the scene's end there is no one to tell.
    void OnDestroy() override;

    bool isTrigger() const { return trigger_; }
    // A one-way collider is solid only to what comes down onto it from above: bodies
    // rising, or reaching below its top, pass through (Box2D's one-sided platform).
    bool isOneWay() const { return oneWay_; }
    // The moving bodies (RigidBodies) whose solid colliders touch this one on `side`, as
    // the last physics step left them.
    std::vector<RigidBody*> BodiesTouching(Side side) const;
    // The tag of the collider's scene object, which trigger handling reads.
    const std::string& tag() const;

    // Engine use: a transform-driven body follows its object before each step.
    void SyncOwnBody();
    // The RigidBody it joined is going away together with its fixtures.
    void ForgetSharedBody();

  private:
    void CreateFixtures(b2Body* body, Vec2 offset);
    Vec2 WorldCenter() const;

    Shape shape_ = Shape::Box;
    bool trigger_ = false;
    bool oneWay_ = false;
    float width_ = 0.0f;  // 0: the object's size
    float height_ = 0.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    float friction_ = 0.0f;
    float density_ = 1.0f;
    PhysicsWorld* world_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::uint64_t syncedStamp_ = 0;  // the object's pose stamp its own body was put at
    b2Body* sharedBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
