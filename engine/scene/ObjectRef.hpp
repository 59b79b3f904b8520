#pragma once
// Non-owning references to scene objects and their components. Once a removed
// object has gone (at the end of the frame of its removal) the reference reads as empty.
#include <memory>
#include <string>

#include "engine/core/LayerMask.hpp"

namespace engine {

class SceneObject;
class Component;

class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(const std::shared_ptr<SceneObject>& object) : object_(object) {}

    SceneObject* get() const { return object_.lock().get(); }
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }
    explicit operator bool() const { return !object_.expired(); }
    bool Gone() const { return object_.expired(); }

  private:
    std::weak_ptr<SceneObject> object_;
};

// A template object (a stored object tree) by its file, ready to be created in a scene.
struct ObjectBlueprint;
struct TemplateRef {
    std::string path;
    std::shared_ptr<const ObjectBlueprint> blueprint;
    explicit operator bool() const { return blueprint != nullptr; }
};

// A file named in a scene, resolved to a full path against the file that named it.
struct FilePath {
    std::string path;
    bool empty() const { return path.empty(); }
};

}  // namespace engine
