// An object renamed is found under its new name at once, by the scene and by its parent,
// and no longer under the old one.
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

TEST(Naming, ARenamedObjectIsFoundUnderItsNewNameOnly) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    engine::Scene& scene = h.scene();
    engine::SceneObject& parent = scene.CreateObject("Slots");
    engine::SceneObject& slot = scene.CreateObject("Slot1", &parent);
    slot.SetName("Level7");
    EXPECT_EQ(scene.Find("Level7"), &slot);
    EXPECT_EQ(parent.FindChild("Level7"), &slot);
    EXPECT_EQ(scene.Find("Slot1"), nullptr);
    EXPECT_EQ(slot.name(), "Level7");
}

}  // namespace
