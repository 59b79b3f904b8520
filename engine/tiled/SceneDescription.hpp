#pragma once
// A scene file read into memory: tile layers, backdrops and objects, in drawing order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectBlueprint.hpp"
#include "engine/tiled/Tileset.hpp"

namespace engine {

struct TileLayerData : ComponentData {
    // Tiled keeps a tile's flip flags in the top bits of its tile number.
    static constexpr std::uint32_t kGidMask = 0x1FFFFFFFu;
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;

    struct TilesetUse {
        std::uint32_t firstGid;
        std::shared_ptr<const Tileset> tileset;
    };
    // The tileset holding a tile number (flags taken off): the one with the highest first
    // tile number not above it, whatever the order of the list; null when the tile lies
    // in none.
    static const TilesetUse* TilesetOf(const std::vector<TilesetUse>& tilesets, std::uint32_t gid) {
        const TilesetUse* use = nullptr;
        for (const TilesetUse& candidate : tilesets) {
            if (candidate.firstGid <= gid && (!use || candidate.firstGid > use->firstGid)) {
                use = &candidate;
            }
        }
        const bool inside =
            use && gid - use->firstGid < static_cast<std::uint32_t>(use->tileset->tileCount);
        return inside ? use : nullptr;
    }

    int width = 0;  // in tiles
    int height = 0;
    std::vector<std::uint32_t> gids;  // row by row from the top, 0 for empty
    std::vector<TilesetUse> tilesets;
    std::string physicsLayer;  // empty: no colliders
    float opacity = 1.0f;
};

struct SceneDescription {
    std::string source;
    Vec2 sizeUnits;  // the map's width and height in world units
    Color background{135, 206, 235, 255};
    std::vector<ObjectBlueprint> objects;
};

}  // namespace engine
