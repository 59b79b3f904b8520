// Children move, turn and scale with their parent; a half turn about y mirrors; world
// positions set on a child land where asked.
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using test::EngineHarness;

constexpr float kNear = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

// The parent stands at (2, 3) and the child 1 to its right, both unturned and unscaled. The tests
// run no frames, so a change to the parent must show in the child at the next read.
class Transform : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion here makes GoogleTest skip the test body, so the null pointers below
        // are not followed.
        ASSERT_TRUE(h.Load(test::kEmpty));
        parent = &h.scene().CreateObject("Parent");
        child = &h.scene().CreateObject("Child", parent);
        parent->SetLocalPosition({2, 3, 0});
        child->SetLocalPosition({1, 0, 0});
    }
    EngineHarness h;
    engine::SceneObject* parent = nullptr;
    engine::SceneObject* child = nullptr;
};

TEST_F(Transform, ChildrenMoveWithTheirParent) {
    ExpectNear(child->position().xy(), {3, 3});
    parent->SetPosition({5, 1, 0});
    ExpectNear(child->position().xy(), {6, 1});
    engine::SceneObject& grandchild = h.scene().CreateObject("Grandchild", child);
    grandchild.SetLocalPosition({0, 2, 1});
    parent->SetLocalPosition({5, 1, 2});
    // Offsets add up along the chain, z included: (5, 1, 2) + (1, 0, 0) + (0, 2, 1) = (6, 3, 3).
    EXPECT_EQ(grandchild.position(), (Vec3{6, 3, 3}));
}

struct TurnCase {
    Vec3 rotation;
    Vec2 childAt;
    Vec2 ownXAxis;
};

class ParentTurn : public Transform, public ::testing::WithParamInterface<TurnCase> {};

// The child sits one unit along the parent's x axis, so its place is (2, 3) plus that axis: a
// quarter turn gives (2, 3) + (0, 1) = (2, 4).
TEST_P(ParentTurn, TurnsItsChildrenWithIt) {
    const TurnCase c = GetParam();
    parent->SetLocalRotation(c.rotation);
    ExpectNear(child->position().xy(), c.childAt);
    ExpectNear(parent->WorldTransform().axisX, c.ownXAxis);
    // The child's own axes turn with it as well.
    ExpectNear(child->WorldTransform().axisX, c.ownXAxis);
}

// The case {0, -180, 90} fixes the order of turns. The mirror about y comes first and sends the x
// axis to (-1, 0), then the quarter turn about z sends it to (0, -1); the other way round would
// give (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Rotations, ParentTurn,
    ::testing::Values(TurnCase{{0, 0, 90}, {2, 4}, {0, 1}}, TurnCase{{0, 0, 180}, {1, 3}, {-1, 0}},
                      TurnCase{{0, 0, -90}, {2, 2}, {0, -1}},
                      TurnCase{{0, 0, 45}, {2.70710678f, 3.70710678f}, {0.70710678f, 0.70710678f}},
                      // A half turn about y mirrors: the own x axis points left.
                      TurnCase{{0, -180, 0}, {1, 3}, {-1, 0}},
                      TurnCase{{0, 180, 0}, {1, 3}, {-1, 0}}, TurnCase{{0, 360, 0}, {3, 3}, {1, 0}},
                      TurnCase{{0, -180, 90}, {2, 2}, {0, -1}},
                      // 1e12° (as a float, 999999995904°) is 144° past whole turns.
                      TurnCase{
                          {0, 0, 1e12f}, {1.19098301f, 3.58778525f}, {-0.80901699f, 0.58778525f}}));

TEST_F(Transform, AMirrorTurnIsExact) {
    parent->SetLocalRotation({0, -180, 0});
    const engine::Transform2D world = parent->WorldTransform();
    // Compared exactly, not with `ExpectNear`: a mirror must leave no rounding residue in the
    // axes.
    EXPECT_EQ(world.axisX, (Vec2{-1, 0}));
    EXPECT_EQ(world.axisY, (Vec2{0, 1}));
    // Mirrored twice is not mirrored.
    child->SetLocalRotation({0, -180, 0});
    EXPECT_EQ(child->WorldTransform().axisX, (Vec2{1, 0}));
}

TEST_F(Transform, ChildrenScaleWithTheirParent) {
    parent->SetLocalScale({2, 3, 1});
    child->SetLocalPosition({1, 1, 0});
    // The child's offset is scaled before the parent's place is added: (2 + 2 * 1, 3 + 3 * 1) =
    // (4, 6).
    ExpectNear(child->position().xy(), {4, 6});
}

TEST_F(Transform, SetPositionOnAChildPutsItThereWhateverItsParentIs) {
    parent->SetLocalRotation({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    // The parent's transform is undone step by step: (10, 10) - (2, 3) = (8, 7), turned back by
    // 90° is (7, -8), and divided by the scale of 2 is (3.5, -4).
    child->SetPosition({10, 10, 0});
    ExpectNear(child->position().xy(), {10, 10});
    ExpectNear(child->localPosition().xy(), {3.5f, -4});
    parent->SetLocalRotation({0, -180, 0});
    // The same with a mirror: (-1, 0) - (2, 3) = (-3, -3), mirrored back is (3, -3), and halved is
    // (1.5, -1.5).
    child->SetPosition({-1, 0, 0});
    ExpectNear(child->position().xy(), {-1, 0});
    ExpectNear(child->localPosition().xy(), {1.5f, -1.5f});
}

TEST_F(Transform, ReparentingKeepsTheLocalPlace) {
    engine::SceneObject& other = h.scene().CreateObject("Other");
    other.SetLocalPosition({-4, 0, 0});
    // The local (1, 0) is kept, so the child jumps in the world from (3, 3) to (-4, 0) + (1, 0) =
    // (-3, 0).
    child->SetParent(&other);
    ExpectNear(child->position().xy(), {-3, 0});
    EXPECT_EQ(child->parent(), &other);
    EXPECT_TRUE(parent->children().empty());
}

}  // namespace

// A follower (a trigger's own body) skips its work while the stamp stands: every change
// that moves the child in the world must change it, and nothing else may.
TEST_F(Transform, ThePoseStampChangesWithEveryMoveOfTheObjectOrItsAncestors) {
    engine::SceneObject& other = h.scene().CreateObject("Other");
    struct Case {
        const char* what;
        void (*change)(engine::SceneObject& parent, engine::SceneObject& child,
                       engine::SceneObject& other);
        bool moves;
    };
    using engine::SceneObject;
    const Case cases[] = {
        {"nothing", [](SceneObject&, SceneObject&, SceneObject&) {}, false},
        {"another object moves",
         [](SceneObject&, SceneObject&, SceneObject& o) {
             o.SetLocalPosition({9, 9, 0});
         },
         false},
        {"the child moves",
         [](SceneObject&, SceneObject& c, SceneObject&) {
             c.SetLocalPosition({1, 1, 0});
         },
         true},
        {"the child turns",
         [](SceneObject&, SceneObject& c, SceneObject&) {
             c.SetLocalRotation({0, 0, 30});
         },
         true},
        {"the child scales",
         [](SceneObject&, SceneObject& c, SceneObject&) {
             c.SetLocalScale({2, 2, 1});
         },
         true},
        {"the parent moves",
         [](SceneObject& p, SceneObject&, SceneObject&) {
             p.SetPosition({4, 4, 0});
         },
         true},
        {"the parent turns",
         [](SceneObject& p, SceneObject&, SceneObject&) {
             p.SetLocalRotation({0, 180, 0});
         },
         true},
        {"the child changes parent",
         [](SceneObject&, SceneObject& c, SceneObject& o) { c.SetParent(&o); }, true},
        {"its new parent moves",
         [](SceneObject&, SceneObject&, SceneObject& o) {
             o.SetLocalPosition({0, 0, 0});
         },
         true},
        {"its old parent moves",
         [](SceneObject& p, SceneObject&, SceneObject&) {
             p.SetLocalPosition({7, 7, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = child->PoseStamp();
        c.change(*parent, *child, other);
        EXPECT_EQ(child->PoseStamp() != before, c.moves) << c.what;
    }
}
