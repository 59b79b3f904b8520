#pragma once
// The stored description of an object tree, read from a scene or template file:
// what the scene builder turns into scene objects and components.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// What a file gives a component beyond its members (a tile layer's grid): the reader that
// makes it and the builder that hands it on know its kind; the blueprint only carries it.
struct ComponentData {
    virtual ~ComponentData() = default;
};

// A component's field values by field name, as the file has them: its own, or shared with
// the document they were read from, which the asset library keeps (a template's values
// are then not copied into every copy of it).
class ComponentMembers {
  public:
    ComponentMembers() = default;
    // Implicit, so that a blueprint is written as {type, members, ...}.
    ComponentMembers(nlohmann::json own) : own_(std::move(own)) {}
    explicit ComponentMembers(std::shared_ptr<const nlohmann::json> shared)
        : shared_(std::move(shared)) {}

    const nlohmann::json& get() const { return shared_ ? *shared_ : own_; }
    // The values to change: shared ones are copied first.
    nlohmann::json& Own() {
        if (shared_) {
            own_ = *shared_;
            shared_.reset();
        }
        return own_;
    }

  private:
    nlohmann::json own_;
    std::shared_ptr<const nlohmann::json> shared_;
};

struct ComponentBlueprint {
    std::string type;          // the registered component name
    ComponentMembers members;  // field values by field name
    // The file a member was written in where it is not `source` (paths in members are
    // relative to it): a placed object's members over its template's.
    std::map<std::string, std::string, std::less<>> memberSources;
    std::shared_ptr<const ComponentData> data;  // the tile grid of a tile layer
    std::string source;  // the file of the other members; empty: the object's own file
};

struct ObjectBlueprint {
    std::string name;
    std::string tag = "Untagged";
    std::string layer;  // physics layer name; empty for the default layer
    Vec3 position;      // relative to the parent: world units, or canvas pixels for UI
    Vec3 scale{1, 1, 1};
    Vec3 rotation;  // degrees
    Vec2 size;      // width and height in the same units as position
    bool active = true;
    bool runsWhilePaused = false;  // keeps running while the scene is paused
    std::string parentName;        // attach to this scene object instead of the scene root
    std::vector<ComponentBlueprint> components;
    std::vector<ObjectBlueprint> children;

    // Where the object came from, for messages and for references by object id.
    std::string source;  // as shown in messages
    std::string file;    // full path
    int fileId = 0;

    // "file.tmj, object 'Name' (id 12)"
    std::string Where() const;
    // This object and everything below it.
    std::size_t ObjectCount() const;
};

}  // namespace engine
