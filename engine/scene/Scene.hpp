#pragma once
// One loaded scene: its objects in creation order, its clock and the frame phases the
// engine drives. Its physics world belongs to the engine and outlives it. Removal of objects takes
// effect at the end of a frame.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/SceneHost.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/SceneWorld.hpp"
#include "engine/scene/TickList.hpp"

namespace engine {

struct ObjectBlueprint;

class Scene {
  public:
    Scene(int number, std::uint64_t load, EngineServices& services, SceneHost& host,
          SceneWorld& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int number() const { return number_; }
    // Which load of its engine made it, from 1 on: no two scenes of one engine share it, so
    // it tells scenes apart where an address, reused once a scene is freed, would not.
    std::uint64_t load() const { return load_; }
    EngineServices& services() const { return services_; }
    // Its physics world (PhysicsWorld::Of(scene) gives it as what it is).
    SceneWorld& world() { return world_; }
    // The scene's clock; it stands while the scene is paused.
    double time() const { return time_; }
    long frame() const { return frame_; }
    float deltaTime() const { return deltaTime_; }
    // The clock an object's delayed calls and sequences follow: the scene's, or, for an
    // object that keeps running while the scene is paused, one that never stands.
    double TimeFor(const SceneObject& object) const {
        return object.runsWhilePaused() ? unpausedTime_ : time_;
    }
    const double* ClockPointerFor(const SceneObject& object) const {
        return object.runsWhilePaused() ? &unpausedTime_ : &time_;
    }

    // A paused scene runs no physics, and only the objects that keep running while it is
    // paused get ticks, delayed calls and sequences (a pause panel, the curtain).
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // The colour behind everything, from the scene file.
    Color background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }
    const long* frameCounterPointer() const { return &frame_; }

    // Objects: creation, look-up and removal.
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    ObjectRef RefTo(SceneObject& object) { return ObjectRef(object.shared_from_this()); }
    // The first object in creation order with this name (or tag) that is not being removed.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    // The first component of type T on an object that is not being removed.
    template <class T>
    T* FindComponent() const {
        for (const auto& object : objects_) {
            if (object->removalPending()) continue;
            if (T* component = object->GetComponent<T>()) return component;
        }
        return nullptr;
    }
    // Every component of type T, in creation order, on objects that are not being removed.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->removalPending()) continue;
            for (const auto& component : object->components()) {
                if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
            }
        }
        return found;
    }
    const std::vector<std::shared_ptr<SceneObject>>& objects() const { return objects_; }

    // Creates a template's object tree at a world position (rotation in degrees) and
    // runs the creation step of its components at once.
    SceneObject* Instantiate(const TemplateRef& source, Vec3 position, Vec3 rotation = {});
    // Removes the object and its children at the end of the current frame.
    void Remove(SceneObject& object);
    // Drops objects created from `firstIndex` on that never ran a creation step (a
    // template that failed to build).
    void DiscardUnstartedObjects(std::size_t firstIndex);

    // A scene that is ending (its components' destruction callbacks) asks for nothing more.
    void LoadScene(int sceneNumber) {
        if (!ended_) host_.RequestSceneLoad(sceneNumber);
    }
    void Quit() { host_.RequestQuit(); }
    // True once the scene is ending: its components have been told, or are being told.
    bool ended() const { return ended_; }

    // Frame phases, driven by the engine.
    void AwakeObjectsFrom(std::size_t firstIndex);
    void BeginFrame(float deltaSeconds);
    void RunFixedUpdate();
    void RunUpdate();
    void RunDueCalls();
    void RunLateUpdate();
    // A component of the object started a sequence or asked for a later call: the object's
    // due calls are looked at each frame until none is left.
    void ScheduleCalls(SceneObject& object);
    // A new stamp for an object that moved (see SceneObject::PoseStamp).
    std::uint64_t NextPoseStamp() { return ++poseStamps_; }
    void FlushRemovals();
    // An object got a component, or was shown (the ticks list it).
    void ComponentAdded(SceneObject& object) { Relist(object); }
    void ObjectShown(SceneObject& object) { Relist(object); }
    // Ends every component: destruction callbacks, then their sequences and calls die.
    void End();

  private:
    template <class Step>
    void Tick(TickList& list, Step step);
    void Relist(SceneObject& object);
    // Takes objects that are gone out of the tick lists.
    void ForgetInTickLists(const std::set<const SceneObject*>& gone);
    // Whether the object gets this frame's ticks and due calls.
    bool Runs(const SceneObject& object) const;
    // The objects asked to go, each with its children, each once.
    std::vector<SceneObject*> CollectRemovals();
    void CollectForRemoval(SceneObject& object, std::vector<SceneObject*>& out);
    // Destruction callbacks; the components hear nothing more after them.
    static void EndComponents(SceneObject& object);

    int number_;
    std::uint64_t load_;
    EngineServices& services_;
    SceneHost& host_;
    SceneWorld& world_;
    std::vector<std::shared_ptr<SceneObject>> objects_;
    // Objects with sequences or later calls, in creation order (their ids grow with it).
    std::vector<SceneObject*> scheduled_;
    TickList fixedUpdates_{Component::kQuietFixedUpdate};
    TickList updates_{Component::kQuietUpdate};
    TickList lateUpdates_{Component::kQuietLateUpdate};
    std::uint64_t nextId_ = 1;
    std::uint64_t poseStamps_ = 0;
    double time_ = 0.0;
    double unpausedTime_ = 0.0;
    bool paused_ = false;
    long frame_ = 0;
    float deltaTime_ = 0.0f;
    Color background_{135, 206, 235, 255};
    bool removalQueued_ = false;
    bool ended_ = false;
};

}  // namespace engine
