// Circle overlap queries by layer mask: ground from tile layers, object colliders, and
// nothing from hidden objects.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.hpp"
#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using test::EngineHarness;

struct OverlapCase {
    const char* what;
    engine::Vec2 center;
    float radius;
    const char* mask;
    const char* found;  // the layers of the mask under the circle
};

class OverlapCircle : public ::testing::TestWithParam<OverlapCase> {};

// One query tells a probe every kind of ground under it, as one query a kind would.
TEST_P(OverlapCircle, FindsCollidersOnTheMaskOnly) {
    const OverlapCase c = GetParam();
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    std::string unknown;
    const auto mask = h.layers.ParseMask(c.mask, unknown);
    const auto found = h.layers.ParseMask(c.found, unknown);
    ASSERT_TRUE(mask && found) << unknown;
    const engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(h.scene());
    EXPECT_EQ(physics.OverlapCircle(c.center, c.radius, *mask), found->bits != 0) << c.what;
    EXPECT_EQ(physics.OverlapCircleLayers(c.center, c.radius, *mask).bits, found->bits) << c.what;
}

// The world: grass along the bottom row (y 0 to 1) on Ground, a dirt ledge x 12 to 16,
// y 3 to 4 on Dirt, the trigger zone x 3 to 5, y 1 to 2, the ball (radius 0.25) at
// (4, 4.75) on Player, and a hidden collider at (1.25, 5.75) on Player.
INSTANTIATE_TEST_SUITE_P(
    World, OverlapCircle,
    ::testing::Values(
        OverlapCase{"grass on Ground", {10, 0.5f}, 0.1f, "Ground", "Ground"},
        OverlapCase{"grass is not Dirt", {10, 0.5f}, 0.1f, "Dirt", ""},
        OverlapCase{"just touching the grass", {10, 1.05f}, 0.1f, "Ground", "Ground"},
        OverlapCase{"just above the grass", {10, 1.15f}, 0.1f, "Ground", ""},
        OverlapCase{"the ledge on Dirt", {14, 3.5f}, 0.1f, "Dirt", "Dirt"},
        OverlapCase{"the ledge is not Ground", {14, 3.5f}, 0.1f, "Ground", ""},
        OverlapCase{"the ledge in a mask of two", {14, 3.5f}, 0.1f, "Ground, Dirt", "Dirt"},
        OverlapCase{"beside the ledge", {11.8f, 3.5f}, 0.1f, "Ground, Dirt", ""},
        OverlapCase{"grass and the ledge", {14, 2}, 1.2f, "Ground, Dirt", "Ground, Dirt"},
        OverlapCase{"grass left out of the mask", {14, 2}, 1.2f, "Dirt", "Dirt"},
        OverlapCase{"the trigger zone", {4, 1.5f}, 0.1f, "Trigger", "Trigger"},
        OverlapCase{"the ball", {4.2f, 4.75f}, 0.1f, "Player", "Player"},
        OverlapCase{"the ball on another layer", {4.2f, 4.75f}, 0.1f, "Ground, Trigger", ""},
        OverlapCase{"the hidden collider", {1.25f, 5.75f}, 0.3f, "Player", ""},
        OverlapCase{"empty sky", {9, 6}, 1.0f, "Default, Ground, Dirt, Player, Trigger", ""},
        OverlapCase{"an empty mask", {10, 0.5f}, 0.1f, "", ""}),
    test::CaseName<&OverlapCase::what>{});

TEST(OverlapCircleShown, FindsAColliderOnceItsObjectIsShownAndNotOnceHidden) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    const engine::LayerMask player{1u << *h.layers.Find("Player")};
    const engine::LayerMask trigger{1u << *h.layers.Find("Trigger")};
    h.Object("Ghost").SetActive(true);
    EXPECT_TRUE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({1.25f, 5.75f}, 0.1f, player));
    h.Object("Zone").SetActive(false);
    EXPECT_FALSE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({4, 1.5f}, 0.1f, trigger));
}

TEST(OverlapCircleShown, AHiddenTileLayerIsNoGround) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    const engine::LayerMask dirt{1u << *h.layers.Find("Dirt")};
    h.Object("Dirt").SetActive(false);
    EXPECT_FALSE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({14, 3.5f}, 0.1f, dirt));
    h.Object("Dirt").SetActive(true);
    EXPECT_TRUE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({14, 3.5f}, 0.1f, dirt));
}

TEST(OverlapCircleShown, FollowsAColliderMovedWithItsObject) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    const engine::LayerMask trigger{1u << *h.layers.Find("Trigger")};
    h.Object("Zone").SetPosition({9, 6, 0});
    h.Frames(2);
    EXPECT_TRUE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({9, 6}, 0.1f, trigger));
    EXPECT_FALSE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({4, 1.5f}, 0.1f, trigger));
}

// A collider of no width or height (an object drawn as a line, no size given) is a sliver,
// whatever its shape; Box2D refuses a polygon without area (it stops the game).
TEST(OverlapCircleShapes, AColliderOfNoWidthIsASliverInEveryShape) {
    for (const char* shape : {"box", "circle", "capsule"}) {
        test::TempFolder folder;
        folder.CopyFixtures(test::FixtureDir());
        nlohmann::json scene = folder.ReadJson("scenes/world.tmj");
        for (nlohmann::json& object : scene["layers"][2]["objects"]) {
            if (object["name"] != "Ball") continue;
            object["x"] = 512;  // where the ball's centre was
            object["width"] = 0;
            object["properties"][2]["value"]["shape"] = shape;
        }
        folder.Write("scenes/world.tmj", scene.dump(1));
        EngineHarness h(folder.path());
        ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
        const engine::LayerMask player{1u << *h.layers.Find("Player")};
        // The ball stands at (4, 4.75), half a unit tall.
        EXPECT_TRUE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({4, 4.75f}, 0.05f, player))
            << shape;
        EXPECT_FALSE(
            engine::PhysicsWorld::Of(h.scene()).OverlapCircle({4.6f, 4.75f}, 0.05f, player))
            << shape;
    }
}

}  // namespace
