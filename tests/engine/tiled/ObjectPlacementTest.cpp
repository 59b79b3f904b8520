// Where a Tiled object lands in the world: Tiled places a box by its top-left corner and a
// tile object by its bottom-left corner, and turns each about that corner.
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using nlohmann::json;

struct PlacementCase {
    const char* what;
    bool tile;
    float rotation;         // degrees, clockwise on screen as Tiled turns
    engine::Vec2 expected;  // the object's centre in world units
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    return out << c.what;
}

class ObjectPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The world's Ghost: 64×64 pixels with its corner at (128, 256) on a map 1024 pixels high.
TEST_P(ObjectPlacement, TurnsAboutTheCornerTiledPlacesItBy) {
    const PlacementCase& c = GetParam();
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    json map = folder.ReadJson("scenes/world.tmj");
    for (json& object : map["layers"][2]["objects"]) {
        if (object["name"] != "Ghost") continue;
        object["rotation"] = c.rotation;
        if (c.tile) object["gid"] = 1;
    }
    folder.Write("scenes/world.tmj", map.dump(1));
    test::EngineHarness h(folder.path());
    ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
    const engine::Vec3 at = h.Object("Ghost").position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(h.Object("Ghost").localRotation().z, -c.rotation);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, ObjectPlacement,
    ::testing::Values(PlacementCase{"box", false, 0, {1.25f, 5.75f}},
                      PlacementCase{"box a quarter turn", false, 90, {0.75f, 5.75f}},
                      PlacementCase{"box a half turn", false, 180, {0.75f, 6.25f}},
                      PlacementCase{"box a quarter turn back", false, -90, {1.25f, 6.25f}},
                      PlacementCase{"tile", true, 0, {1.25f, 6.25f}},
                      PlacementCase{"tile a quarter turn", true, 90, {1.25f, 5.75f}},
                      PlacementCase{"tile a half turn", true, 180, {0.75f, 5.75f}}),
    test::CaseName<&PlacementCase::what>{});

}  // namespace
