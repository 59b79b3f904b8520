// Levels made from their number: the same number always gives the same level, the levels
// differ and grow as the numbers rise and then level off, their pieces come like cards
// from a bag, the route runs through what was placed, and a broken piece catalogue is a
// clear load error, never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

double MeanDifficulty(const std::vector<std::pair<std::string, int>>& pieces) {
    double sum = 0;
    for (const auto& piece : pieces) sum += piece.second;
    return sum / static_cast<double>(pieces.size());
}

TEST(EndlessLevel, NoPieceFollowsItselfAndNoneComesAgainBeforeTheOthersHaveCome) {
    engine::AssetLibrary assets(test::GameAssets());
    for (int level = EndlessLevel::kFirstLevel; level <= 120; ++level) {
        const auto pieces = EndlessLevel::Pieces(level, assets);
        std::set<std::string> band;
        for (const auto& piece : pieces) band.insert(piece.first);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            EXPECT_NE(pieces[i].first, pieces[i - 1].first) << "level " << level;
        }
        // The first round of the bag holds every piece of the band once.
        const std::size_t round = std::min(band.size(), pieces.size());
        std::set<std::string> first;
        for (std::size_t i = 0; i < round; ++i) first.insert(pieces[i].first);
        EXPECT_EQ(first.size(), round) << "level " << level;
    }
}

// What a level's objects are made from: their templates' names ("ghost" for
// "../templates/ghost.tx") and the components they set; `walkers` gets the guards' fields.
std::set<std::string> MadeFrom(const nlohmann::json& map, std::vector<nlohmann::json>& walkers) {
    std::set<std::string> kinds;
    for (const auto& layer : map.at("layers")) {
        if (!layer.contains("objects")) continue;
        for (const auto& object : layer.at("objects")) {
            if (object.contains("template")) {
                kinds.insert(std::filesystem::path(object.at("template").get<std::string>())
                                 .stem()
                                 .string());
            }
            if (!object.contains("properties")) continue;
            for (const auto& property : object.at("properties")) {
                const std::string name = property.at("name");
                kinds.insert(name);
                if (name == "SkeletonController" || name == "ZombieController") {
                    walkers.push_back(property.at("value"));
                }
            }
        }
    }
    return kinds;
}

TEST(EndlessLevel, EveryLevelElementComesInEarlyAndStaysOnAndTheGuardsWalk) {
    engine::AssetLibrary assets(test::GameAssets());
    const std::vector<std::string> elements = {"moving_platform", "crumbling_platform", "spring",
                                               "one_way_plank",   "coin_block",         "ghost"};
    // The first levels made from their number, and levels on the plateau.
    for (const auto& [first, last] : {std::pair{14, 19}, std::pair{40, 45}}) {
        std::set<std::string> used;
        std::vector<nlohmann::json> walkers;
        for (int level = first; level <= last; ++level) {
            const auto kinds = MadeFrom(EndlessLevel::Make(level, assets).map, walkers);
            used.insert(kinds.begin(), kinds.end());
        }
        for (const auto& element : elements) {
            EXPECT_TRUE(used.count(element)) << element << " in levels " << first << " to " << last;
        }
        ASSERT_FALSE(walkers.empty());
        for (const auto& fields : walkers) {
            EXPECT_NE(fields.value("speed", 1.0), 0.0) << fields.dump();
        }
    }
}

TEST(EndlessLevel, TheDifficultyGoesOnFromTheAuthoredLevelsAndRisesToAPlateau) {
    engine::AssetLibrary assets(test::GameAssets());
    // Level 13 is laid out from pieces of mean difficulty just under 3.
    constexpr double kLevel13 = 2.9;
    const auto mean = [&](int level) {
        return MeanDifficulty(EndlessLevel::Pieces(level, assets));
    };
    EXPECT_GE(mean(EndlessLevel::kFirstLevel), kLevel13);
    EXPECT_GT(mean(30), mean(EndlessLevel::kFirstLevel) + 1.0);
    EXPECT_NEAR(mean(60), mean(600), 0.3);
    EXPECT_EQ(EndlessLevel::Pieces(60, assets).size(), EndlessLevel::Pieces(600, assets).size());
    // The pieces drawn are those the made level holds.
    EXPECT_EQ(EndlessLevel::Make(40, assets).pieces, EndlessLevel::Pieces(40, assets));
}

// A copy of the assets with its own piece catalogue.
class EndlessCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(test::GameAssets(), copy.path(),
                              std::filesystem::copy_options::recursive);
    }
    void Catalogue(const std::string& text) { copy.Write("config/endless_pieces.json", text); }
    // The message of the load error that making `level` throws.
    std::string ErrorOf(int level) {
        engine::AssetLibrary assets(copy.path());
        try {
            EndlessLevel::Make(level, assets);
        } catch (const engine::LoadError& error) {
            return error.what();
        }
        return "no error";
    }
    static std::string WithPieces(const std::string& pieces) {
        return R"({"frames": ["endless_frame_meadow.tmj"], "opener": "piece_gap.tmj",
                   "checkpoint": "piece_checkpoint.tmj", "flat": "piece_flat.tmj",
                   "pieces": )" +
               pieces + "}";
    }
    test::TempFolder copy;
};

TEST_F(EndlessCatalogue, ABrokenCatalogueIsALoadErrorNamingIt) {
    Catalogue(R"({"frames": 3})");
    EXPECT_THAT(ErrorOf(20), ::testing::HasSubstr("endless_pieces.json"));
}

TEST_F(EndlessCatalogue, TooFewPiecesForALevelsDifficultiesIsALoadErrorNamingIt) {
    // Only the hardest pieces: the first levels find none of theirs (they once crashed).
    Catalogue(WithPieces(R"([{"file": "piece_gauntlet.tmj", "difficulty": 7},
                             {"file": "piece_guarded_spikes.tmj", "difficulty": 7}])"));
    for (int level : {14, 18, 22}) {
        const std::string error = ErrorOf(level);
        EXPECT_THAT(error, ::testing::HasSubstr("endless_pieces.json")) << error;
        EXPECT_THAT(error, ::testing::HasSubstr("level " + std::to_string(level))) << error;
    }
}

TEST_F(EndlessCatalogue, ADifficultyThatIsNoSmallWholeNumberIsALoadErrorNamingIt) {
    for (const char* difficulty : {"1e30", "-1e30", "0", "2.5", "11", "\"hard\""}) {
        Catalogue(WithPieces(std::string(R"([{"file": "piece_step.tmj", "difficulty": )") +
                             difficulty + "}]"));
        const std::string error = ErrorOf(20);
        EXPECT_THAT(error, ::testing::HasSubstr("endless_pieces.json")) << difficulty;
        EXPECT_THAT(error, ::testing::HasSubstr("piece_step.tmj")) << difficulty;
    }
}

}  // namespace
}  // namespace game
