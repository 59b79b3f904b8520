#pragma once
// Levels from 14 on, made when their scene loads from the level number alone: hand-made
// pieces (Tiled maps of their own, scenes/piece_*.tmj) chosen and spaced by a generator
// seeded with the number, set between the start and the finish of a frame map drawn in
// one of the authored levels' looks. The levels go on from level 13's difficulty: harder
// pieces come in and easier ones drop out as the number rises, up to a plateau. Each level
// draws its pieces like cards from a bag: every piece of its difficulties once before any
// comes again, and never one twice in a row. The generator also hands back the route
// through what it placed.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AssetLibrary;
}

namespace game {

class EndlessLevel {
  public:
    static constexpr int kFirstLevel = 14;

    struct Made {
        nlohmann::json map;        // a Tiled map, read as if it lay at File()
        std::vector<float> route;  // the route's jump marks, as RouteMarks gives them
        // The pieces drawn for the level, left to right, with their difficulty (not the
        // opener, the checkpoints and the flat ground between them).
        std::vector<std::pair<std::string, int>> pieces;
    };

    // Throws a LoadError when the pieces' files are missing or do not fit together.
    static Made Make(int level, engine::AssetLibrary& assets);
    // Which of `frameCount` frames level `level` is made in (the first pick of its
    // generator).
    static int FrameOf(int level, int frameCount);
    // The pieces Make would draw, without making the map.
    static std::vector<std::pair<std::string, int>> Pieces(int level, engine::AssetLibrary& assets);
    // Where a made level's map counts as lying: its references are the pieces' own.
    static std::filesystem::path File(const std::filesystem::path& assetsRoot);
};

}  // namespace game
