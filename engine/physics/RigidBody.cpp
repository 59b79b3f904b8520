#include "engine/physics/RigidBody.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

RigidBody::~RigidBody() {
    if (!body_) return;
    for (const auto& component : object().components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->ForgetSharedBody();
    }
    PhysicsWorld::Of(scene()).Remove(this);
    PhysicsWorld::Of(scene()).world().DestroyBody(body_);
    object().AttachBody(nullptr);
}

namespace {

// Listed in the order of Type's values.
constexpr std::string_view kTypeNames[] = {"dynamic", "kinematic", "static"};
constexpr EnumType kBodyType{"BodyType", kTypeNames};

}  // namespace

void RigidBody::Describe(Schema& schema) {
    schema.Field("type", type_, kBodyType);
    schema.Field("gravityScale", gravityScale_);
    schema.Field("fixedRotation", fixedRotation_);
}

b2BodyType RigidBody::Box2DType() const {
    switch (type_) {
        case Type::Kinematic:
            return b2_kinematicBody;
        case Type::Static:
            return b2_staticBody;
        case Type::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

void RigidBody::Prepare() {
    EnsureBody();
}

b2Body* RigidBody::EnsureBody() {
    if (body_) return body_;
    const Vec3 start = object().position();
    b2BodyDef definition;
    definition.type = Box2DType();
    definition.position.Set(start.x, start.y);
    definition.fixedRotation = fixedRotation_;
    definition.gravityScale = gravityScale_;
    body_ = PhysicsWorld::Of(scene()).world().CreateBody(&definition);
    PhysicsWorld::Of(scene()).Add(this);
    object().AttachBody(this);
    previousPose_ = currentPose_ = start.xy();
    if (!object().activeInHierarchy()) body_->SetEnabled(false);
    return body_;
}

void RigidBody::OnActiveChanged(bool active) {
    // Without a body there is nothing to switch; EnsureBody reads the active state itself when it
    // makes one.
    if (body_) body_->SetEnabled(active);
}

Vec2 RigidBody::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    EnsureBody()->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    // Box2D does not wake a sleeping body for a zero velocity, so it is woken explicitly.
    body_->SetAwake(true);
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    EnsureBody()->SetGravityScale(scale);
    body_->SetAwake(true);
}

Vec2 RigidBody::position() const {
    if (!body_) return object().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void RigidBody::SetPosition(Vec2 position) {
    // EnsureBody() is evaluated before the arguments (since C++17), so body_ is already set when
    // its angle is read.
    EnsureBody()->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
    body_->SetAwake(true);
    // Setting both poses makes this a jump: from x = 0 to x = 10, a blend at alpha 0.5 would
    // otherwise draw the object at 5.
    previousPose_ = currentPose_ = position;
    object().SetPositionFromBody(position);
}

void RigidBody::ShiftBy(Vec2 delta) {
    b2Body* body = EnsureBody();
    const b2Vec2 at = body->GetPosition();
    body->SetTransform(b2Vec2(at.x + delta.x, at.y + delta.y), body->GetAngle());
    body->SetAwake(true);
    previousPose_ = previousPose_ + delta;
    currentPose_ = currentPose_ + delta;
}

// The opposite direction to StorePoseAfterStep: the object has moved and the body is brought to
// it, so nothing is written back to the object.
void RigidBody::FollowObject() {
    if (!body_) return;
    const Vec2 p = object().position().xy();
    body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
    body_->SetAwake(true);
    previousPose_ = currentPose_ = p;
}

void RigidBody::StorePoseAfterStep() {
    previousPose_ = currentPose_;
    const b2Vec2 p = body_->GetPosition();
    currentPose_ = {p.x, p.y};
    object().SetPositionFromBody(currentPose_);
}

// Moves only the object, not the body: with x going from 2 to 3, alpha 0.25 shows it at 2.25 while
// the body stays at 3.
void RigidBody::MoveObjectBetweenPoses(float alpha) {
    object().SetPositionFromBody({Lerp(previousPose_.x, currentPose_.x, alpha),
                                  Lerp(previousPose_.y, currentPose_.y, alpha)});
}

void RigidBody::MoveObjectToPose() {
    object().SetPositionFromBody(currentPose_);
}

}  // namespace engine
