#pragma once
// Levels from 14 on, made when their scene loads from the level number alone: hand-made
// pieces (Tiled maps of their own, scenes/piece_*.tmj) chosen and spaced by a generator
// seeded with the number, set between the start and the finish of a frame map drawn in
// one of the authored levels' looks. Harder pieces come in as the number rises, and the
// mix levels off. The generator also hands back the route through what it placed.
#include <filesystem>
#include <nlohmann/json.hpp>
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
    };

    // Throws a LoadError when the pieces' files are missing or do not fit together.
    static Made Make(int level, engine::AssetLibrary& assets);
    // Which of `frameCount` frames level `level` is made in (the first pick of its
    // generator).
    static int FrameOf(int level, int frameCount);
    // Where a made level's map counts as lying: its references are the pieces' own.
    static std::filesystem::path File(const std::filesystem::path& assetsRoot);
};

}  // namespace game
