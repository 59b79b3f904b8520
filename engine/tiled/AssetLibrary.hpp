#pragma once
// Reads and caches the game's files under the assets folder: Tiled scene maps (.tmj),
// templates (.tx), the small maps that hold a template's children, tilesets (.tsj) and
// animation files. Every problem is a LoadError naming the file, object and field.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/ObjectBlueprint.hpp"
#include "engine/tiled/SceneDescription.hpp"
#include "engine/tiled/Tileset.hpp"

namespace engine {

struct AnimationSet;
struct ParsedTemplate;

class AssetLibrary {
  public:
    static constexpr float kPixelsPerUnit = 128.0f;
    // Scene files nest a few levels (layers, objects, properties, their values); a deeper
    // file is not one of ours, and copying its values would overflow the stack.
    static constexpr int kMaxFileNesting = 64;
    // Templates that hold copies of other templates multiply; the scene they build is
    // bounded, not just the depth of the templates.
    static constexpr std::size_t kMaxSceneObjects = 50000;

    explicit AssetLibrary(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // `reference` relative to the folder of `file`; absolute references stay as they are.
    static std::string Resolve(const std::string& file, const std::string& reference);
    // A path for messages: relative to the assets folder where it lies inside it.
    std::string Display(const std::string& path) const;
    // The path as the caches know it: lexically normal, worked out only when it is not.
    static std::string Key(std::string path);

    // Files are named by their text (a std::filesystem::path would be split into parts for
    // each look-up).
    std::shared_ptr<const SceneDescription> Scene(const std::string& file);
    // A scene from a map made in memory, read as if it were `file` (not kept).
    std::shared_ptr<const SceneDescription> SceneFromMap(const std::string& file,
                                                         const nlohmann::json& map);
    // A template's object tree, centred on the origin, in world units — or, for `ui`, in
    // canvas pixels, to be created in a scene's user interface.
    std::shared_ptr<const ObjectBlueprint> Template(const std::string& file, bool ui = false);
    std::shared_ptr<const Tileset> TilesetFile(const std::string& file);
    std::shared_ptr<const AnimationSet> Animation(const std::string& file);

    // Raw JSON of a file, parsed once.
    const nlohmann::json& Json(const std::string& file);
    // The same, shared: what points into it keeps it.
    std::shared_ptr<const nlohmann::json> Document(const std::string& file);
    // Whether a file is there; one that is, is not asked about again.
    bool Exists(const std::string& file);

  private:
    friend class TiledObjectReader;
    std::shared_ptr<const std::vector<ObjectBlueprint>> Children(const std::string& file, bool ui,
                                                                 int depth);

    std::filesystem::path root_;
    std::string rootPrefix_;  // the root's text and a separator, to show paths below it
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const SceneDescription>> scenes_;
    std::map<std::pair<std::string, bool>, std::shared_ptr<const ObjectBlueprint>> templates_;
    std::map<std::pair<std::string, bool>, std::shared_ptr<const std::vector<ObjectBlueprint>>>
        children_;
    std::unordered_map<std::string, std::shared_ptr<const ParsedTemplate>> parsedTemplates_;
    std::unordered_map<std::string, std::shared_ptr<const Tileset>> tilesets_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationSet>> animations_;
    std::unordered_set<std::string> existing_;
};

}  // namespace engine
