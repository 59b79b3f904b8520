// The look the level map shows for a level is the one the level is drawn in: its terrain
// sheet, in the authored maps and in the levels made from their number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/tiled/AssetLibrary.hpp"
#include "game/levels/EndlessLevel.hpp"
#include "game/levels/LevelLook.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace game {
namespace {

// The terrain sheet each look's maps use.
const char* TerrainOf(LevelLook look) {
    constexpr const char* kTerrains[kLevelLookCount] = {"terrain.tsj", "terrain_forest.tsj",
                                                        "terrain_desert.tsj", "terrain_snow.tsj"};
    return kTerrains[static_cast<int>(look)];
}

std::string TerrainIn(const nlohmann::json& map) {
    for (const nlohmann::json& tileset : map.at("tilesets")) {
        const std::string source = tileset.value("source", "");
        const std::string name = std::filesystem::path(source).filename().string();
        if (name.rfind("terrain", 0) == 0) return name;
    }
    return "";
}

TEST(LevelLook, TheAuthoredLevelsShowTheLookTheirMapsAreDrawnIn) {
    for (int level = 1; level < EndlessLevel::kFirstLevel; ++level) {
        const auto file =
            test::GameAssets() / "scenes" / ("level_" + std::to_string(level) + ".tmj");
        std::ifstream in(file);
        EXPECT_EQ(TerrainIn(nlohmann::json::parse(in)), TerrainOf(LookOf(level))) << level;
    }
}

TEST(LevelLook, TheMadeLevelsShowTheLookOfTheirFrame) {
    engine::AssetLibrary assets(test::GameAssets());
    int looks[kLevelLookCount] = {};
    for (int level = EndlessLevel::kFirstLevel; level <= 60; ++level) {
        const LevelLook look = LookOf(level);
        ++looks[static_cast<int>(look)];
        EXPECT_EQ(TerrainIn(EndlessLevel::Make(level, assets).map), TerrainOf(look)) << level;
    }
    for (int count : looks) EXPECT_GT(count, 0) << "every look comes up";
}

}  // namespace
}  // namespace game
