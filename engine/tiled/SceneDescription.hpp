#pragma once
// A scene file read into memory: tile layers, backdrops and objects, in drawing order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectSpec.hpp"
#include "engine/tiled/Tileset.hpp"

namespace engine {

struct TileLayerData {
    struct TilesetUse {
        std::uint32_t firstGid;
        std::shared_ptr<const Tileset> tileset;
    };
    int width = 0;   // in tiles
    int height = 0;
    std::vector<std::uint32_t> gids;  // row by row from the top, 0 for empty
    std::vector<TilesetUse> tilesets;
    std::string physicsLayer;  // empty: no colliders
    float opacity = 1.0f;
};

struct SceneDescription {
    std::string source;
    Vec2 sizeUnits;      // the map's width and height in world units
    Color background{135, 206, 235, 255};
    std::vector<ObjectSpec> objects;
};

}  // namespace engine
