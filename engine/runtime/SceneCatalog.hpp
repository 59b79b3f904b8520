#pragma once
// Which file holds which scene number; the game decides. A scene may also be made when it
// loads: then the catalogue hands over its map, in the form of a Tiled map file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

class AssetLibrary;

class SceneCatalog {
  public:
    virtual ~SceneCatalog() = default;
    // The scene's file; for a made scene, the file its map's references are read from.
    virtual std::optional<std::filesystem::path> FileFor(int sceneNumber) const = 0;
    // The map of a scene made when it loads, or none for a scene read from its file. It
    // may throw a LoadError.
    virtual std::optional<nlohmann::json> MadeMap(int /*sceneNumber*/,
                                                  AssetLibrary& /*assets*/) const {
        return std::nullopt;
    }
};

}  // namespace engine
