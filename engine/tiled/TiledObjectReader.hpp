#pragma once
// Turns Tiled objects into object blueprints: merges a placed object over its template,
// reads class properties as components, sizes and positions into world units (or canvas
// pixels on user-interface layers), and reads a template's children map.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjectBlueprint.hpp"
#include "engine/tiled/SceneDescription.hpp"

namespace engine {

class AssetLibrary;

// How a file's pixel coordinates map onto an object's local coordinates.
struct CoordinateFrame {
    bool ui = false;
    Vec2 originPx;  // the file's point that becomes (0, 0)
    float pixelsPerUnit = 128.0f;

    Vec2 ToLocal(Vec2 px) const;
    Vec2 ToSize(Vec2 px) const;
};

// A template file read once, for every copy placed of it.
struct ParsedTemplate {
    std::string file;                                // where its properties were written
    const nlohmann::json* object;                    // its object, as the asset library parsed it
    std::shared_ptr<const nlohmann::json> document;  // the file's, which holds the object
    // A tile object's tileset, from the template's own file.
    std::vector<TileLayerData::TilesetUse> gidTilesets;
};

class TiledObjectReader {
  public:
    // `document` is the parsed file the objects lie in, when the asset library keeps it:
    // their components' values are then shared with it, not copied.
    TiledObjectReader(AssetLibrary& assets, std::string file,
                      std::vector<TileLayerData::TilesetUse> tilesets, CoordinateFrame frame,
                      int depth, std::shared_ptr<const nlohmann::json> document = nullptr);

    ObjectBlueprint Read(const nlohmann::json& object) const;
    // Every object of every object layer of a small map, e.g. a template's children, in
    // layer order as if groups were not there.
    std::vector<ObjectBlueprint> ReadAllObjects(const nlohmann::json& map) const;
    // Appends an object layer's objects; those of a hidden layer are hidden.
    void ReadLayerObjects(const nlohmann::json& layer, std::vector<ObjectBlueprint>& objects) const;

    // The tilesets a map or template file lists, with their first tile numbers.
    static std::vector<TileLayerData::TilesetUse> ReadTilesets(AssetLibrary& assets,
                                                               const std::string& file,
                                                               const nlohmann::json& list);

  private:
    struct Property {
        const nlohmann::json* json;                             // as written in its file
        const std::string* source;                              // that file
        const std::shared_ptr<const nlohmann::json>* document;  // its parsed file, if kept
        // A component whose members a placed object overrides: the template's members with
        // the placed object's over them, and the file of each overridden one.
        std::optional<nlohmann::json> members;
        std::map<std::string, std::string, std::less<>> memberSources;

        const nlohmann::json& Value() const;
        bool HasValue() const;
    };
    struct Merged {
        const nlohmann::json* own;   // the placed object
        const nlohmann::json* base;  // its template's object, or an empty one
        std::vector<Property> properties;
        const std::vector<TileLayerData::TilesetUse>* gidTilesets;
        const std::string* gidSource;
        const nlohmann::json* gid;  // a tile object's tile number; null for other objects

        // A field as the placed object gives it, else as its template does; null: neither.
        const nlohmann::json* Field(const char* key) const;
        // The field if it is a text, else "".
        const std::string& Text(const char* key) const;
        // A true-or-false field (another kind of value is a type error).
        bool Flag(const char* key, bool fallback) const;
    };

    ObjectBlueprint ReadObject(const nlohmann::json& object) const;
    void ReadObjectsOf(const nlohmann::json& layers, std::vector<ObjectBlueprint>& objects) const;
    Merged MergeWithTemplate(const nlohmann::json& object) const;
    // The object's template as the start of the merge; without one, an empty object.
    Merged ReadTemplateOf(const nlohmann::json& object) const;
    const ParsedTemplate& TemplateNamed(const nlohmann::json& object,
                                        const std::string& reference) const;
    // A placed object's property over the template's: new ones are added, a component
    // keeps the template's members and takes the placed object's, others are replaced.
    void OverrideProperty(Merged& merged, const nlohmann::json& property) const;
    void ReadProperties(const Merged& merged, ObjectBlueprint& blueprint) const;
    void AddComponent(ObjectBlueprint& blueprint, const Property& property) const;
    static ComponentMembers Members(const Property& property);
    void AddSprite(const Merged& merged, ObjectBlueprint& blueprint) const;
    void PlaceObject(const Merged& merged, ObjectBlueprint& blueprint) const;
    std::string Where(const nlohmann::json& object) const;
    int IdOf(const nlohmann::json& object) const;
    // A file an object names (its template, its children): a file that cannot be read is
    // reported at the object that names it (`where` names it).
    const nlohmann::json& OpenNamedFile(const std::function<std::string()>& where,
                                        const std::string& file) const;

    AssetLibrary& assets_;
    std::string fileText_;
    std::string display_;  // the file as messages show it
    std::vector<TileLayerData::TilesetUse> tilesets_;
    CoordinateFrame frame_;
    int depth_;
    std::shared_ptr<const nlohmann::json> document_;
};

}  // namespace engine
