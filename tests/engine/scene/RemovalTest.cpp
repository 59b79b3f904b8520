// Removal takes effect at the end of the frame: references read as gone after it, not
// before; children go with their parent; every removed component is destroyed once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A chain Top > Middle > Bottom of probes built in code on the empty scene and created
// there like a template copy.
struct Chain {
    explicit Chain(EngineHarness& h) {
        engine::Scene& scene = h.scene();
        const std::size_t first = scene.objects().size();
        top = &scene.CreateObject("Top");
        middle = &scene.CreateObject("Middle", top);
        bottom = &scene.CreateObject("Bottom", middle);
        for (engine::SceneObject* object : {top, middle, bottom}) {
            object->AddComponent<Probe>(h.journal).label = object->name();
        }
        scene.AwakeObjectsFrom(first);
        h.journal.clear();
    }
    engine::SceneObject* top;
    engine::SceneObject* middle;
    engine::SceneObject* bottom;
};

TEST(Removal, TakesEffectAtTheEndOfTheFrame) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    engine::ObjectRef zone = h.scene().RefTo(h.Object("Zone"));
    bool seenDuringFrame = false;
    h.ProbeOf("Ball").onUpdate = [&](Probe& p) {
        if (p.frameTicks != 1) return;
        p.scene().Remove(*zone);
        seenDuringFrame = !zone.Gone();
    };
    h.ProbeOf("Ball").onLateUpdate = [&](Probe& p) {
        if (p.frameTicks == 1) seenDuringFrame = seenDuringFrame && !zone.Gone();
    };
    h.Frames(1);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_TRUE(zone.Gone());
    EXPECT_FALSE(zone);
    EXPECT_EQ(zone.get(), nullptr);
    EXPECT_EQ(h.scene().Find("Zone"), nullptr);
    EXPECT_EQ(h.Count("zone: destroy"), 1);
}

// Look-ups by name, by one component and by all of them agree: an object on its way out is
// found by none of them, though it still exists until the end of the frame.
TEST(Removal, AnObjectBeingRemovedIsFoundByNoLookUp) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe* ball = &h.ProbeOf("Ball");
    ASSERT_EQ(h.scene().FindComponent<Probe>(), ball);  // the first probe of the scene
    h.scene().Remove(h.Object("Ball"));
    EXPECT_EQ(h.scene().Find("Ball"), nullptr);
    EXPECT_NE(h.scene().FindComponent<Probe>(), ball);
    const std::vector<Probe*> probes = h.scene().FindComponents<Probe>();
    EXPECT_EQ(std::count(probes.begin(), probes.end(), ball), 0);
    EXPECT_EQ(probes.front(), h.scene().FindComponent<Probe>());
}

TEST(Removal, TheRemovedObjectStillTicksInItsLastFrame) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    Probe& zone = h.ProbeOf("Zone");
    zone.logTicks = true;
    h.ProbeOf("Ball").onUpdate = [](Probe& p) { p.scene().Remove(*p.scene().Find("Zone")); };
    h.journal.clear();
    h.Frames(1);
    // The ball comes first, so the zone still has its frame and late ticks.
    EXPECT_THAT(h.JournalOf("zone"), ElementsAre("update", "late", "destroy"));
}

TEST(Removal, ChildrenGoWithTheirParentAndAreDestroyedOnce) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    Chain chain(h);
    engine::ObjectRef bottom = h.scene().RefTo(*chain.bottom);
    // The whole chain, and parts of it again: each is still destroyed once.
    h.scene().Remove(*chain.top);
    h.scene().Remove(*chain.bottom);
    h.scene().Remove(*chain.top);
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("Top: destroy", "Middle: destroy", "Bottom: destroy"));
    EXPECT_TRUE(bottom.Gone());
    EXPECT_THAT(h.scene().objects(), IsEmpty());
}

TEST(Removal, AChildRemovedAloneLeavesItsParent) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    Chain chain(h);
    h.scene().Remove(*chain.middle);
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("Middle: destroy", "Bottom: destroy"));
    EXPECT_THAT(chain.top->children(), IsEmpty());
    EXPECT_EQ(h.scene().objects().size(), 1u);
}

TEST(Removal, RemovingAChildOfAHiddenParentTellsItNothingAfterItsEnd) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    Chain chain(h);
    chain.top->SetActive(false);
    h.journal.clear();
    h.scene().Remove(*chain.middle);
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("Middle: destroy", "Bottom: destroy"));
}

TEST(Removal, AnObjectRemovedWhileAnotherIsDestroyedIsDestroyedToo) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    Chain chain(h);
    const std::size_t first = h.scene().objects().size();
    engine::SceneObject& other = h.scene().CreateObject("Other");
    other.AddComponent<Probe>(h.journal).label = "Other";
    engine::SceneObject& child = h.scene().CreateObject("OtherChild", &other);
    child.AddComponent<Probe>(h.journal).label = "OtherChild";
    h.scene().AwakeObjectsFrom(first);
    h.journal.clear();
    chain.bottom->GetComponent<Probe>()->onDestroy = [&other](Probe& p) {
        p.scene().Remove(other);
    };
    h.scene().Remove(*chain.top);
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("Top: destroy", "Middle: destroy", "Bottom: destroy",
                                       "Other: destroy", "OtherChild: destroy"));
    EXPECT_THAT(h.scene().objects(), IsEmpty());
}

// A component told that its object goes may still add to that object: every component of
// it is told once, the added one too.
TEST(Removal, AComponentMayAddToItsObjectAsItIsDestroyed) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    Chain chain(h);
    chain.top->AddComponent<Probe>(h.journal).label = "Top2";  // the list is full now
    chain.top->GetComponent<Probe>()->onDestroy = [&h](Probe& p) {
        p.object().AddComponent<Probe>(h.journal).label = "Late";
    };
    h.scene().Remove(*chain.top);
    h.Frames(1);
    EXPECT_THAT(h.journal, ElementsAre("Top: destroy", "Top2: destroy", "Late: destroy",
                                       "Middle: destroy", "Bottom: destroy"));
}

TEST(Removal, RemovedTemplateCopiesTakeTheirCollidersOutOfThePhysics) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(5);
    h.scene().Remove(h.Object("Ball"));
    h.Frames(1);
    EXPECT_EQ(h.scene().Find("Ball"), nullptr);
    EXPECT_FALSE(engine::PhysicsWorld::Of(h.scene()).OverlapCircle({4.0f, 4.7f}, 0.5f, {1u << 3}));
    h.Frames(30);  // the physics world runs on without the removed body
}

}  // namespace
