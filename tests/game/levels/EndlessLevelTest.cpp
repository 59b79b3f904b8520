// Levels made from their number: the same number always gives the same level, the levels
// differ and grow as the numbers rise and then level off, the route runs through what was
// placed, and a broken piece catalogue is a clear load error, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "game/levels/EndlessLevel.hpp"
#include "game/levels/GameSceneCatalog.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace game {
namespace {

int WidthOf(int level) {
    engine::AssetLibrary assets(test::GameAssets());
    return EndlessLevel::Make(level, assets).map.at("width");
}

TEST(EndlessLevel, TheSameNumberGivesTheSameLevelEveryTime) {
    engine::AssetLibrary first(test::GameAssets());
    engine::AssetLibrary second(test::GameAssets());
    const auto a = EndlessLevel::Make(50, first);
    const auto b = EndlessLevel::Make(50, second);
    EXPECT_EQ(a.map, b.map);
    EXPECT_EQ(a.route, b.route);
}

TEST(EndlessLevel, NeighbouringNumbersGiveDifferentLevels) {
    engine::AssetLibrary assets(test::GameAssets());
    EXPECT_NE(EndlessLevel::Make(30, assets).map, EndlessLevel::Make(31, assets).map);
}

TEST(EndlessLevel, LevelsGrowWithTheNumberAndLevelOff) {
    EXPECT_LT(WidthOf(14), WidthOf(40));
    // Past the longest, levels keep about the same length.
    EXPECT_LT(std::abs(WidthOf(200) - WidthOf(5000)), WidthOf(200) / 3);
}

TEST(EndlessLevel, TheRouteRunsLeftToRightInsideTheLevel) {
    engine::AssetLibrary assets(test::GameAssets());
    const auto made = EndlessLevel::Make(60, assets);
    ASSERT_FALSE(made.route.empty());
    EXPECT_TRUE(std::is_sorted(made.route.begin(), made.route.end()));
    EXPECT_GT(made.route.front(), 0.0f);
    EXPECT_LT(made.route.back(), made.map.at("width").get<float>());
}

TEST(EndlessLevel, LoadsAsASceneOfItsOwnNumber) {
    GameSceneCatalog catalog(test::GameAssets());
    engine::AssetLibrary assets(test::GameAssets());
    const int scene = scenes::LevelScene(25);
    const auto map = catalog.MadeMap(scene, assets);
    ASSERT_TRUE(map.has_value());
    const auto description = assets.SceneFromMap(*catalog.FileFor(scene), *map);
    EXPECT_GT(description->objects.size(), 50u);
    EXPECT_FALSE(catalog.MadeMap(scenes::LevelScene(13), assets).has_value());
}

TEST(EndlessLevel, AMissingPieceIsALoadErrorNamingIt) {
    test::TempFolder copy;
    std::filesystem::copy(test::GameAssets(), copy.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "scenes" / "piece_gap.tmj");
    engine::AssetLibrary assets(copy.path());
    try {
        EndlessLevel::Make(20, assets);
        FAIL() << "a level was made without its opening piece";
    } catch (const engine::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("piece_gap.tmj"), std::string::npos)
            << error.what();
    }
}

TEST(EndlessLevel, ABrokenCatalogueIsALoadErrorNamingIt) {
    test::TempFolder copy;
    std::filesystem::copy(test::GameAssets(), copy.path(),
                          std::filesystem::copy_options::recursive);
    copy.Write("config/endless_pieces.json", R"({"frames": 3})");
    engine::AssetLibrary assets(copy.path());
    try {
        EndlessLevel::Make(20, assets);
        FAIL() << "a level was made from a broken catalogue";
    } catch (const engine::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("endless_pieces.json"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace game
