#pragma once
// Reads a Tiled map (.tmj) into a scene description: tile layers (with the layer their
// colliders go on), image layers as backdrops, and object layers, in drawing order.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/tiled/SceneDescription.hpp"

namespace engine {

class AssetLibrary;

class TiledMapReader {
  public:
    TiledMapReader(AssetLibrary& assets, std::filesystem::path file);
    SceneDescription Read();
    // A map already in memory, read as if it were the file.
    SceneDescription Read(const nlohmann::json& map);

  private:
    SceneDescription ReadMap(const nlohmann::json& map);
    void CheckMap(const nlohmann::json& map) const;
    void ReadLayers(const nlohmann::json& layers, SceneDescription& scene);
    void ReadLayer(const nlohmann::json& layer, SceneDescription& scene);
    void ReadTileLayer(const nlohmann::json& layer, SceneDescription& scene);
    void ReadImageLayer(const nlohmann::json& layer, SceneDescription& scene);
    void ReadObjectLayer(const nlohmann::json& layer, SceneDescription& scene);
    std::string LayerWhere(const nlohmann::json& layer) const;

    AssetLibrary& assets_;
    std::filesystem::path file_;
    std::vector<struct TileLayerData::TilesetUse> tilesets_;
    float heightPx_ = 0.0f;
    std::shared_ptr<const nlohmann::json> document_;  // the file's, when it is read from it
};

}  // namespace engine
