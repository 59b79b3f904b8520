#pragma once
// The scene's 2D physics on Box2D: a fixed step, trigger enter/leave events collected
// once per pair of colliders during the step and delivered by the caller after it (no
// component runs inside the step), circle overlap queries by layer mask, and the smoothing
// of bodies between steps for drawing.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/LayerMask.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneWorld.hpp"

namespace engine {

class Collider;
class RigidBody;

class PhysicsWorld : public SceneWorld {
  public:
    static constexpr float kGravity = -9.81f;

    // The world of `scene`: the engine gives every scene a PhysicsWorld.
    static PhysicsWorld& Of(Scene& scene) { return static_cast<PhysicsWorld&>(scene.world()); }

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& world() { return *world_; }

    // One fixed step: move transform-driven bodies to their objects, step Box2D, write
    // body poses back to their objects. Trigger enters and leaves wait for delivery.
    void Step(float stepSeconds);
    // Tells the waiting trigger events to the components of both sides, in the order they
    // happened, and those that handlers cause meanwhile (by hiding objects).
    void DeliverTriggerEvents();
    // A collider going away leaves every area it overlaps: its partners hear a leave at
    // once, while it can still be read (removal, not the end of the scene).
    void EndOverlapsOf(Collider* collider);
    // Puts every body's object at its pose between the last two steps (alpha in [0, 1]).
    void Interpolate(float alpha);
    // Puts every body's object back at its latest physics pose.
    void RestorePhysicsPoses();

    // True when any enabled collider on `mask` overlaps the circle.
    bool OverlapCircle(Vec2 center, float radius, LayerMask mask) const;
    // The layers of `mask` that enabled colliders overlapping the circle are on: one
    // query for a probe that asks after several kinds of ground.
    LayerMask OverlapCircleLayers(Vec2 center, float radius, LayerMask mask) const;

    // Registration by the physics components.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(RigidBody* body);
    void Remove(RigidBody* body);

    // Box2D's contact callbacks land here.
    void ContactBegan(b2Fixture* a, b2Fixture* b);
    void ContactEnded(b2Fixture* a, b2Fixture* b);
    // Before Box2D solves a contact: one-way colliders let through what comes from below.
    static void GateOneWay(b2Contact* contact);

  private:
    // What both overlap questions ask: with `firstOnly`, the query stops at the first
    // collider found, otherwise once every layer of `mask` is.
    LayerMask CircleLayers(Vec2 center, float radius, LayerMask mask, bool firstOnly) const;
    struct TriggerEvent {
        Collider* a;
        Collider* b;
        bool enter;
    };
    class Listener;

    void Deliver(const TriggerEvent& event);
    static void Tell(Collider& self, Collider& other, bool enter);
    static Collider* ColliderOf(b2Fixture* fixture);
    static std::pair<Collider*, Collider*> Ordered(Collider* a, Collider* b);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::map<std::pair<Collider*, Collider*>, int> touching_;
    std::vector<TriggerEvent> pending_;
};

}  // namespace engine
