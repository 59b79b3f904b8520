#pragma once
// A Tiled tileset: one image cut into a grid of equal tiles (sprite frames or terrain).
#include <filesystem>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

struct Tileset {
    std::filesystem::path source;  // the .tsj file
    std::string image;             // the image it cuts (a path)
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 1;
    int tileCount = 0;

    struct Rect {
        int x, y, w, h;
    };
    Rect FrameRect(int frame) const {
        return {(frame % columns) * tileWidth, (frame / columns) * tileHeight, tileWidth,
                tileHeight};
    }
};

}  // namespace engine
