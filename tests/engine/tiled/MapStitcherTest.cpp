// Maps stitched from a frame and pieces: the pieces' columns sit at the seam, what lay past
// it moves right, what spans it stretches, the pieces' objects join the frame's layers with
// fresh ids, their tiles keep their pictures, and a piece that does not fit is a load error
// naming its file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/tiled/MapStitcher.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::MapStitcher;
using nlohmann::json;
using ::testing::HasSubstr;

constexpr float kTile = engine::AssetLibrary::kPixelsPerUnit;

json Tiles(const std::string& name, std::vector<int> data) {
    return {{"type", "tilelayer"}, {"name", name}, {"data", std::move(data)}};
}

json Objects(const std::string& name, json objects, bool ui = false) {
    json layer = {{"type", "objectgroup"}, {"name", name}, {"objects", std::move(objects)}};
    if (ui) layer["properties"] = json::array({{{"name", "ui"}, {"value", true}}});
    return layer;
}

// Two rows high; the frame is four columns wide with its seam after the second.
class MapStitcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.Write("scenes/terrain_a.tsj", R"({"tilecount": 10})");
        folder.Write("scenes/terrain_b.tsj", R"({"tilecount": 10})");
        folder.Write("scenes/props.tsj", R"({"tilecount": 3})");
        frame = {
            {"width", 4},
            {"height", 2},
            {"nextobjectid", 4},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "terrain_a.tsj"}}})},
            {"layers",
             json::array({
                 Tiles("Ground", {1, 2, 3, 4, 5, 6, 7, 8}),
                 Objects("World", json::array({
                                      {{"id", 1}, {"name", "Start"}, {"x", 64.0}},
                                      {{"id", 2}, {"name", "Pit"}, {"x", 0.0}, {"width", 512.0}},
                                      {{"id", 3},
                                       {"name", "Rig"},
                                       {"x", 384.0},
                                       {"properties", json::array({{{"name", "Follow"},
                                                                    {"value", {{"xMax", 3.5}}}}})}},
                                  })),
                 Objects("Screen", json::array({{{"id", 9}, {"x", 400.0}}}), true),
             })}};
    }

    void Piece(const std::string& name, json map) { folder.Write("scenes/" + name, map.dump()); }
    json APiece(int width, json ground) {
        return {
            {"width", width},
            {"height", 2},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "terrain_b.tsj"}},
                                      {{"firstgid", 11}, {"source", "props.tsj"}}})},
            {"layers",
             json::array(
                 {Tiles("Ground", std::move(ground)),
                  Objects("World", json::array({{{"id", 1}, {"name", "Coin"}, {"x", 32.0}}}))})}};
    }
    json Stitch(const std::vector<std::string>& pieces) {
        MapStitcher::Options options;
        options.seamColumn = 2;
        options.swappedTilesets = "terrain";
        options.xFields = {{"Follow", "xMax"}};
        MapStitcher stitcher(assets, folder / "scenes" / "made.tmj", frame, options);
        for (const std::string& piece : pieces) stitcher.Add(folder / "scenes" / piece);
        return stitcher.Finish();
    }
    static const json& Named(const json& map, const std::string& layer, const std::string& name) {
        for (const json& l : map["layers"]) {
            if (l["name"] != layer) continue;
            for (const json& object : l["objects"]) {
                if (object.value("name", "") == name) return object;
            }
        }
        throw std::runtime_error("no object " + name);
    }

    test::TempFolder folder;
    engine::AssetLibrary assets{folder.path()};
    json frame;
};

TEST_F(MapStitcherTest, PiecesSitAtTheSeamAndTheRestMovesRight) {
    Piece("one.tmj", APiece(1, {2, 0}));
    Piece("two.tmj", APiece(2, {11, 3, 0, 12}));
    const json made = Stitch({"one.tmj", "two.tmj"});
    EXPECT_EQ(made["width"], 7);
    // The pieces' terrain draws with the frame's; their props get a tile set of their own.
    EXPECT_EQ(made["layers"][0]["data"], json({1, 2, 2, 11, 3, 3, 4, 5, 6, 0, 0, 12, 7, 8}));
    EXPECT_EQ(made["tilesets"].size(), 2u);
    EXPECT_EQ(made["tilesets"][1], json({{"firstgid", 11}, {"source", "props.tsj"}}));
}

TEST_F(MapStitcherTest, ObjectsPastTheSeamMoveAndThoseAcrossItStretch) {
    Piece("one.tmj", APiece(3, {0, 0, 0, 0, 0, 0}));
    const json made = Stitch({"one.tmj"});
    EXPECT_EQ(Named(made, "World", "Start")["x"], 64.0);
    EXPECT_EQ(Named(made, "World", "Pit")["width"], 512.0 + 3 * kTile);
    EXPECT_EQ(Named(made, "World", "Rig")["x"], 384.0 + 3 * kTile);
    EXPECT_EQ(Named(made, "World", "Rig")["properties"][0]["value"]["xMax"], 6.5);
    // The screen's layer keeps to the screen.
    EXPECT_EQ(made["layers"][2]["objects"][0]["x"], 400.0);
}

TEST_F(MapStitcherTest, ThePiecesObjectsJoinTheFrameWithFreshIds) {
    Piece("one.tmj", APiece(1, {0, 0}));
    const json made = Stitch({"one.tmj", "one.tmj"});
    std::vector<double> xs;
    std::vector<int> ids;
    for (const json& object : made["layers"][1]["objects"]) {
        if (object["name"] != "Coin") continue;
        xs.push_back(object["x"]);
        ids.push_back(object["id"]);
    }
    EXPECT_EQ(xs, (std::vector<double>{2 * kTile + 32.0, 3 * kTile + 32.0}));
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(made["nextobjectid"], 6);
}

TEST_F(MapStitcherTest, APieceThatDoesNotFitIsALoadErrorNamingIt) {
    struct Case {
        const char* what;
        json piece;
    };
    json tooHigh = APiece(1, {0, 0});
    tooHigh["height"] = 3;
    json shortData = APiece(2, {0, 0});
    json strayTile = APiece(1, {0, 0});
    strayTile["tilesets"] = json::array({{{"firstgid", 5}, {"source", "props.tsj"}}});
    strayTile["layers"][0]["data"] = {1, 0};
    json wrongKind = APiece(1, {0, 0});
    wrongKind["width"] = "wide";
    for (const Case& c :
         {Case{"too high", tooHigh}, Case{"short data", shortData},
          Case{"a tile in no tile set", strayTile}, Case{"a text width", wrongKind}}) {
        Piece("bad.tmj", c.piece);
        engine::AssetLibrary fresh(folder.path());
        MapStitcher::Options options;
        options.seamColumn = 2;
        MapStitcher stitcher(fresh, folder / "scenes" / "made.tmj", frame, options);
        try {
            stitcher.Add(folder / "scenes" / "bad.tmj");
            ADD_FAILURE() << c.what << ": stitched";
        } catch (const engine::LoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.tmj")) << c.what;
        }
    }
}

TEST_F(MapStitcherTest, ASeamOutsideTheFrameIsALoadError) {
    MapStitcher::Options options;
    options.seamColumn = 5;
    EXPECT_THROW(MapStitcher(assets, folder / "scenes" / "made.tmj", frame, options),
                 engine::LoadError);
}

}  // namespace
