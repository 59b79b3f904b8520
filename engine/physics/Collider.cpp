#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

Collider::~Collider() {
    // Without a world, Prepare never ran and there is nothing to undo.
    if (!world_) return;
    world_->Remove(this);
    if (ownBody_) {
        world_->world().DestroyBody(ownBody_);
    } else if (sharedBody_) {
        // The body belongs to the RigidBody, so only this collider's fixtures go; destroying an
        // own body frees its fixtures with it.
        for (b2Fixture* fixture : fixtures_) sharedBody_->DestroyFixture(fixture);
    }
}

namespace {

constexpr std::string_view kShapeNames[] = {"box", "circle", "capsule"};
constexpr EnumType kColliderShape{"ColliderShape", kShapeNames};

}  // namespace

void Collider::Describe(Schema& schema) {
    schema.Field("shape", shape_, kColliderShape);
    schema.Field("trigger", trigger_);
    schema.Field("oneWay", oneWay_);
    schema.Field("width", width_);
    schema.Field("height", height_);
    schema.Field("offsetX", offsetX_);
    schema.Field("offsetY", offsetY_);
    schema.Field("friction", friction_);
    schema.Field("density", density_);
}

std::string Collider::CheckFields() const {
    // Zero passes: CreateFixtures then takes the object's own size.
    if (width_ < 0 || height_ < 0) return "width and height cannot be negative";
    // Box2D takes a body of negative mass for one that never moves.
    if (density_ < 0 || friction_ < 0) return "density and friction cannot be negative";
    return "";
}

const std::string& Collider::tag() const {
    return object().tag();
}

// Drops the pointers without destroying anything. Box2D frees a body's fixtures along with the
// body, so if the shared body goes first, the destructor must not find them here.
void Collider::ForgetSharedBody() {
    sharedBody_ = nullptr;
    fixtures_.clear();
}

Vec2 Collider::WorldCenter() const {
    return object().WorldTransform().Apply({offsetX_, offsetY_});
}

void Collider::Prepare() {
    world_ = &PhysicsWorld::Of(scene());
    world_->Add(this);
    if (auto* body = object().GetComponent<RigidBody>()) {
        sharedBody_ = body->EnsureBody();
        CreateFixtures(sharedBody_, {offsetX_, offsetY_});
        return;
    }
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    const Vec2 center = WorldCenter();
    definition.position.Set(center.x, center.y);
    ownBody_ = world_->world().CreateBody(&definition);
    CreateFixtures(ownBody_, {0, 0});
    if (!object().activeInHierarchy()) ownBody_->SetEnabled(false);
}

void Collider::CreateFixtures(b2Body* body, Vec2 offset) {
    // An object of no size still gets a sliver: Box2D stops the game on a polygon without
    // area (a capsule of no width).
    constexpr float kThinnest = 0.01f;
    const Vec3 scale = object().localScale();
    // The absolute value keeps a mirrored object's size positive: no width set, an object 2 wide
    // and a scale of -1.5 give 3.
    const float w =
        std::max((width_ > 0 ? width_ : object().size().x) * std::abs(scale.x), kThinnest);
    const float h =
        std::max((height_ > 0 ? height_ : object().size().y) * std::abs(scale.y), kThinnest);
    const b2Vec2 center(offset.x, offset.y);

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = &polygon;
    if (shape_ == Shape::Circle) {
        // The larger side sets the diameter: 2 by 1 gives a radius of 1.
        circle.m_radius = std::max(w, h) * 0.5f;
        circle.m_p = center;
        shape = &circle;
    } else if (shape_ == Shape::Capsule) {
        // A box with cut corners slides over the seams between ground tiles.
        const float hx = w * 0.5f, hy = h * 0.5f, cut = std::min(w, h) * 0.25f;
        const b2Vec2 points[8] = {{-hx + cut, -hy}, {hx - cut, -hy}, {hx, -hy + cut},
                                  {hx, hy - cut},   {hx - cut, hy},  {-hx + cut, hy},
                                  {-hx, hy - cut},  {-hx, -hy + cut}};
        b2Vec2 moved[8];
        for (int i = 0; i < 8; ++i) moved[i] = points[i] + center;
        polygon.Set(moved, 8);
    } else {
        polygon.SetAsBox(w * 0.5f, h * 0.5f, center, 0.0f);
    }

    b2FixtureDef definition;
    definition.shape = shape;
    // A sensor reports overlaps but pushes nothing.
    definition.isSensor = trigger_;
    definition.friction = friction_;
    definition.density = density_;
    definition.filter.categoryBits = static_cast<uint16>(1u << object().layer());
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // CreateFixture clones the shape, so the local ones above may go out of scope.
    fixtures_.push_back(body->CreateFixture(&definition));
}

std::vector<RigidBody*> Collider::BodiesTouching(Side side) const {
    // A contact normal this close to straight up or down counts as standing or bumping.
    constexpr float kFacing = 0.5f;
    std::vector<RigidBody*> found;
    for (b2Fixture* mine : fixtures_) {
        for (b2ContactEdge* edge = mine->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            const bool mineIsA = contact->GetFixtureA() == mine;
            if (!mineIsA && contact->GetFixtureB() != mine) continue;
            if (!contact->IsTouching() || !contact->IsEnabled()) continue;
            b2Fixture* theirs = mineIsA ? contact->GetFixtureB() : contact->GetFixtureA();
            if (theirs->IsSensor() || theirs->GetBody()->GetType() != b2_dynamicBody) continue;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from fixture A to fixture B.
            const float up = mineIsA ? manifold.normal.y : -manifold.normal.y;
            if (side == Side::Above ? up < kFacing : up > -kFacing) continue;
            auto* other = reinterpret_cast<Collider*>(theirs->GetUserData().pointer);
            RigidBody* body = other ? other->object().GetComponent<RigidBody>() : nullptr;
            if (body && std::find(found.begin(), found.end(), body) == found.end()) {
                found.push_back(body);
            }
        }
    }
    return found;
}

void Collider::OnActiveChanged(bool active) {
    if (ownBody_) ownBody_->SetEnabled(active);
}

void Collider::OnDestroy() {
    // When the whole scene has ended, no overlaps are closed; the destructor still takes the
    // collider out of the world.
    if (world_ && !scene().ended()) world_->EndOverlapsOf(this);
}

void Collider::SyncOwnBody() {
    // A disabled body is left where it is and catches up on the first call after it is enabled.
    if (!ownBody_ || !ownBody_->IsEnabled()) return;
    const Vec2 center = WorldCenter();
    const b2Vec2 at = ownBody_->GetPosition();
    // Exact comparison works because SetTransform stores the position unchanged, so the body of an
    // object at rest is not woken each time.
    if (at.x != center.x || at.y != center.y) {
        ownBody_->SetTransform(b2Vec2(center.x, center.y), 0.0f);
        // Box2D skips contacts between sleeping bodies: a moved trigger must wake up to
        // meet a body at rest.
        ownBody_->SetAwake(true);
    }
}

}  // namespace engine
