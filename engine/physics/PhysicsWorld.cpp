#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/LayerTable.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/SceneObject.hpp"

namespace engine {

class PhysicsWorld::Listener : public b2ContactListener {
  public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override {
        world_.ContactBegan(contact->GetFixtureA(), contact->GetFixtureB());
    }
    void EndContact(b2Contact* contact) override {
        world_.ContactEnded(contact->GetFixtureA(), contact->GetFixtureB());
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { GateOneWay(contact); }

  private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravity))),
      listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // listener_ is declared after world_ and is therefore destroyed first; detaching it keeps the
    // world from holding a dangling pointer meanwhile.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::Add(Collider* collider) {
    colliders_.push_back(collider);
}

// Forgets the collider without telling anyone. Partners hear a leave only if EndOverlapsOf ran
// before, since the pairs it reads are erased here.
void PhysicsWorld::Remove(Collider* collider) {
    std::erase(colliders_, collider);
    std::erase_if(touching_, [collider](const auto& entry) {
        return entry.first.first == collider || entry.first.second == collider;
    });
    // A collider destroyed without its removal (the scene's end) is told of no more.
    std::erase_if(pending_, [collider](const TriggerEvent& event) {
        return event.a == collider || event.b == collider;
    });
}

void PhysicsWorld::Add(RigidBody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::Remove(RigidBody* body) {
    std::erase(bodies_, body);
}

Collider* PhysicsWorld::ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Gives a pair the same map key whichever fixture Box2D names first, so a begin as (a, b) and an
// end as (b, a) meet in one count.
std::pair<Collider*, Collider*> PhysicsWorld::Ordered(Collider* a, Collider* b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Counts touching fixture pairs, not colliders. If three fixtures of one shape enter an area, the
// count goes 1, 2, 3 and only the first queues an enter; on the way out it goes 2, 1, 0 and only
// the last queues a leave.
void PhysicsWorld::ContactBegan(b2Fixture* a, b2Fixture* b) {
    if (!a->IsSensor() && !b->IsSensor()) return;
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if (!ca || !cb || ca == cb) return;
    // Shapes made of several fixtures still enter once.
    if (++touching_[Ordered(ca, cb)] == 1) pending_.push_back({ca, cb, true});
}

void PhysicsWorld::ContactEnded(b2Fixture* a, b2Fixture* b) {
    if (!a->IsSensor() && !b->IsSensor()) return;
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    auto found = touching_.find(Ordered(ca, cb));
    // The pair is unknown when Remove or EndOverlapsOf has already dropped it, or when one side
    // has no collider. Ignoring it keeps a late end of contact from queuing an event for a
    // collider that is going away.
    if (found == touching_.end()) return;
    if (--found->second == 0) {
        touching_.erase(found);
        pending_.push_back({ca, cb, false});
    }
}

namespace {

// A fixture's box where its body is now (Box2D's own box spans the whole last step).
b2AABB BoundsOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

}  // namespace

void PhysicsWorld::GateOneWay(b2Contact* contact) {
    // Feet this far below the top still land (Box2D's skin keeps them a little apart).
    constexpr float kLandingDepth = 0.1f;
    constexpr float kRising = 0.05f;
    b2Fixture* pair[2] = {contact->GetFixtureA(), contact->GetFixtureB()};
    for (int i = 0; i < 2; ++i) {
        const Collider* platform = ColliderOf(pair[i]);
        if (!platform || !platform->isOneWay()) continue;
        b2Fixture* other = pair[1 - i];
        const float top = BoundsOf(*pair[i]).upperBound.y;
        const float feet = BoundsOf(*other).lowerBound.y;
        const float rising =
            other->GetBody()->GetLinearVelocity().y - pair[i]->GetBody()->GetLinearVelocity().y;
        if (rising > kRising || feet < top - kLandingDepth) contact->SetEnabled(false);
    }
}

void PhysicsWorld::Step(float stepSeconds) {
    for (Collider* collider : colliders_) collider->SyncOwnBody();
    // 8 velocity and 3 position iterations. The contact callbacks run inside this call, while
    // Box2D is locked against changes to its bodies, which is why they only queue.
    world_->Step(stepSeconds, 8, 3);
    for (RigidBody* body : bodies_) body->StorePoseAfterStep();
}

void PhysicsWorld::Interpolate(float alpha) {
    for (RigidBody* body : bodies_) body->MoveObjectBetweenPoses(alpha);
}

void PhysicsWorld::RestorePhysicsPoses() {
    for (RigidBody* body : bodies_) body->MoveObjectToPose();
}

void PhysicsWorld::DeliverTriggerEvents() {
    // Handlers may hide objects, which ends contacts and adds events: those follow.
    while (!pending_.empty()) {
        // Takes the whole batch out first, because handlers may push to pending_ and that would
        // invalidate an iteration over it.
        const std::vector<TriggerEvent> events = std::exchange(pending_, {});
        for (const TriggerEvent& event : events) Deliver(event);
    }
}

// Collects all partners and finishes both erasures before it tells anyone, since a handler may
// itself change pending_ or touching_.
void PhysicsWorld::EndOverlapsOf(Collider* collider) {
    std::vector<Collider*> partners;
    // Its leaves still waiting (after a hide), then one for every overlap it has now.
    std::erase_if(pending_, [collider, &partners](const TriggerEvent& event) {
        if (event.a != collider && event.b != collider) return false;
        if (!event.enter) partners.push_back(event.a == collider ? event.b : event.a);
        return true;
    });
    // With the pair erased here, the end of contact that Box2D reports later finds no count and
    // queues no second leave.
    std::erase_if(touching_, [collider, &partners](const auto& entry) {
        const auto [a, b] = entry.first;
        if (a != collider && b != collider) return false;
        partners.push_back(a == collider ? b : a);
        return true;
    });
    // The object going away hears nothing more, nor does a partner going with it.
    for (Collider* partner : partners) {
        if (!partner->object().removalPending()) Tell(*partner, *collider, false);
    }
}

void PhysicsWorld::Deliver(const TriggerEvent& event) {
    // The trigger area's side hears first, then the one that entered it.
    Collider* first = event.a->isTrigger() ? event.a : event.b;
    // If both sides are triggers, side a counts as the area.
    Collider* second = first == event.a ? event.b : event.a;
    Tell(*first, *second, event.enter);
    Tell(*second, *first, event.enter);
}

void PhysicsWorld::Tell(Collider& self, Collider& other, bool enter) {
    SceneObject& object = self.object();
    if (!object.activeInHierarchy()) return;
    // By index: a handler may add components to its object.
    for (std::size_t c = 0; c < object.components().size(); ++c) {
        auto* listener = dynamic_cast<TriggerListener*>(object.components()[c].get());
        if (!listener) continue;
        if (enter)
            listener->OnTriggerEnter(other);
        else
            listener->OnTriggerExit(other);
    }
}

bool PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
    return CircleLayers(center, radius, mask, true).bits != 0;
}

LayerMask PhysicsWorld::OverlapCircleLayers(Vec2 center, float radius, LayerMask mask) const {
    return CircleLayers(center, radius, mask, false);
}

LayerMask PhysicsWorld::CircleLayers(Vec2 center, float radius, LayerMask mask,
                                     bool firstOnly) const {
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform circleTransform;
        unsigned mask = 0;
        unsigned found = 0;
        bool firstOnly = false;
        bool ReportFixture(b2Fixture* fixture) override {
            const unsigned layers = fixture->GetFilterData().categoryBits & mask;
            // Nothing new to learn from a collider whose layers are all found already.
            if ((layers & ~found) == 0) return true;
            if (!fixture->GetBody()->IsEnabled() || !Overlaps(*fixture)) return true;
            found |= layers;
            return !firstOnly && found != mask;
        }
        bool Overlaps(b2Fixture& fixture) const {
            for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
                if (b2TestOverlap(fixture.GetShape(), child, &circle, 0,
                                  fixture.GetBody()->GetTransform(), circleTransform)) {
                    return true;
                }
            }
            return false;
        }
    } query;
    query.circle.m_radius = radius;
    query.circleTransform.Set(b2Vec2(center.x, center.y), 0.0f);
    query.mask = mask.bits;
    query.firstOnly = firstOnly;
    b2AABB box;
    box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
    box.upperBound = b2Vec2(center.x + radius, center.y + radius);
    world_->QueryAABB(&query, box);
    return {query.found};
}

}  // namespace engine
