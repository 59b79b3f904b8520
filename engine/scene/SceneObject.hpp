#pragma once
// An object placed in a scene: name, tag, physics layer, shown flag, a transform
// relative to its parent, children that move and turn with it, and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform2D.hpp"

namespace engine {

class Scene;
class BodyLink;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(Scene& scene, std::uint64_t id, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return scene_; }
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    // A new name, for an object that stands for different things in turn (a slot of a
    // list that pages); look-ups by name find it under the new one at once.
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Shown flag of this object, and whether it and all its ancestors are shown.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform relative to the parent. Rotation is in degrees about x, y and z; a
    // rotation of ±180° about y mirrors the object, so its own x axis points left.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    Vec3 localRotation() const { return localRotation_; }
    void SetLocalRotation(Vec3 degrees);

    // The authored width and height (world units, or canvas pixels for UI objects).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    // World position (x, y and z) and the full 2D world transform.
    Vec3 position() const;
    void SetPosition(Vec3 position);
    Transform2D WorldTransform() const;
    Transform2D LocalTransform() const;
    // Grows whenever the object or one of its ancestors moves, turns, scales or changes
    // parent: a follower that saw the same stamp need not work out the world transform.
    std::uint64_t PoseStamp() const;

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void SetParent(SceneObject* parent);
    // The first descendant (depth first) with this name, or null.
    SceneObject* FindChild(const std::string& name) const;

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    Component* GetComponentByName(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& AddComponent(std::unique_ptr<Component> component, std::string typeName);
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::move(component), "");
        return ref;
    }

    // Whether the object keeps running while its scene is paused: set on it or on an
    // ancestor.
    bool runsWhilePaused() const {
        return runsWhilePaused_ || (parent_ && parent_->runsWhilePaused());
    }
    void SetRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }

    // Removal is asked for now and takes effect at the end of the frame.
    bool removalPending() const { return removalPending_; }

    // Engine use.
    void MarkForRemoval() { removalPending_ = true; }
    void AttachBody(BodyLink* body) { body_ = body; }
    // Sets the transform from a physics body without moving the body back.
    void SetPositionFromBody(Vec2 position);

  private:
    // The z of position(): each ancestor's own z added from the root down.
    float WorldZ() const;
    void RefreshActiveInHierarchy(bool parentActive);
    void Moved();

    Scene& scene_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removalPending_ = false;
    bool runsWhilePaused_ = false;
    bool syncingFromBody_ = false;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    Vec3 localRotation_;
    std::uint64_t poseStamp_ = 0;
    Vec2 size_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    BodyLink* body_ = nullptr;
};

}  // namespace engine
