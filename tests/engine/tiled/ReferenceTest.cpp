// References in scene files find the nearest object: within a template copy first, then
// outward to the whole scene, by name or by Tiled object id; placed copies override
// their template member by member.
#include <gtest/gtest.h>

#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using test::EngineHarness;
using test::Probe;

// Each test gets a harness of its own with the world freshly loaded, so copies made in one test
// are not seen by the next. A failed load in SetUp keeps the test body from running.
class Reference : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError(); }
    engine::SceneObject* Part(const std::string& crate, const std::string& part) {
        // The search has to reach below direct children: Knob is looked up from its crate although
        // it hangs from the Lid.
        return h.Object(crate).FindChild(part);
    }
    EngineHarness h;
};

TEST_F(Reference, EachTemplateCopyFindsItsOwnChildByName) {
    for (const char* crate : {"CrateA", "CrateB", "CrateHidden"}) {
        EXPECT_EQ(h.ProbeOf(crate).partner.get(), Part(crate, "Lid")) << crate;
    }
    // The loop would also pass if all crates shared one lid, so this shows that they are separate
    // objects.
    EXPECT_NE(Part("CrateA", "Lid"), Part("CrateB", "Lid"));
}

TEST_F(Reference, EachTemplateCopyFindsItsOwnChildByObjectId) {
    for (const char* crate : {"CrateA", "CrateB", "CrateHidden"}) {
        // The hinge names the lid by object id. Each copy comes from the same children map and so
        // carries the same ids, which is why the search must stay inside the copy.
        const Probe& hinge = *Part(crate, "Hinge")->GetComponent<Probe>();
        EXPECT_EQ(hinge.partner.get(), Part(crate, "Lid")) << crate;
    }
}

TEST_F(Reference, AnObjectIdInTheSceneFindsThatObject) {
    // Zone's probe holds a number, not a name; Ball is object 2 in the world file.
    EXPECT_EQ(h.ProbeOf("Zone").partner.get(), &h.Object("Ball"));
}

TEST_F(Reference, ANamedParentInATemplateIsThatCopysOwn) {
    for (const char* crate : {"CrateA", "CrateB", "CrateHidden"}) {
        engine::SceneObject* lid = Part(crate, "Lid");
        ASSERT_EQ(lid->children().size(), 1u) << crate;
        EXPECT_EQ(lid->children()[0]->name(), "Knob");
    }
    // Hung from its lid, the knob stays where the children map drew it.
    const engine::Vec3 crate = h.Object("CrateA").position();
    // World units are 128 pixels, with y pointing up: the knob belongs 0.125 left of the crate's
    // centre and 0.875 above it. Adding the lid's offset a second time would move it away from
    // there.
    const engine::Vec3 knob = Part("CrateA", "Knob")->position();
    EXPECT_NEAR(knob.x - crate.x, -16.0f / 128.0f, 1e-5f);
    EXPECT_NEAR(knob.y - crate.y, 112.0f / 128.0f, 1e-5f);
}

TEST_F(Reference, APlacedCopyOverridesOneMemberAndKeepsTheRest) {
    EXPECT_EQ(h.ProbeOf("CrateA").label, "crate");
    // CrateB gives only a label of its own. Its partner and tag must still come from the template,
    // and the partner must be CrateB's lid, not the one of another copy.
    const Probe& crateB = h.ProbeOf("CrateB");
    EXPECT_EQ(crateB.label, "crateB");
    EXPECT_EQ(crateB.partner.get(), Part("CrateB", "Lid"));
    EXPECT_EQ(h.Object("CrateB").tag(), "Crate");
}

TEST_F(Reference, CopiesCreatedWhileRunningFindTheirOwnPartsAndTheScenesObjects) {
    engine::TemplateRef crate{"crate.tx",
                              h.assets.Template(test::FixtureDir() / "templates" / "crate.tx")};
    // Two copies are made because a single one could not show a reference that strays into its
    // neighbour.
    engine::SceneObject* first = h.scene().Instantiate(crate, {3, 5, 0});
    engine::SceneObject* second = h.scene().Instantiate(crate, {6, 5, 0});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetComponent<Probe>()->partner.get(), first->FindChild("Lid"));
    EXPECT_EQ(second->GetComponent<Probe>()->partner.get(), second->FindChild("Lid"));
    EXPECT_EQ(second->FindChild("Lid")->children().size(), 1u);

    // Spark's partner is not part of its own copy, so the lookup has to go on outward to the
    // scene's Zone, even for an object created while the scene runs.
    EXPECT_TRUE(h.ProbeOf("Ball").Call("Spawn"));
    EXPECT_EQ(h.ProbeOf("Spark").partner.get(), &h.Object("Zone"));
}

TEST_F(Reference, ATemplateCopyIsPlacedWhereAsked) {
    engine::TemplateRef crate{"crate.tx",
                              h.assets.Template(test::FixtureDir() / "templates" / "crate.tx")};
    // A half turn about the y axis flips x offsets and leaves y alone: the hinge's -80/128 becomes
    // +0.625, so it lands at x 3.625 and y 5.625.
    engine::SceneObject* copy = h.scene().Instantiate(crate, {3, 5, 0}, {0, -180, 0});
    EXPECT_EQ(copy->position(), (engine::Vec3{3, 5, 0}));
    const engine::Vec3 hinge = copy->FindChild("Hinge")->position();
    // The hinge sits left of the crate's centre; mirrored, it sits right of it.
    EXPECT_NEAR(hinge.x, 3.0f + 80.0f / 128.0f, 1e-5f);
    EXPECT_NEAR(hinge.y, 5.0f + 80.0f / 128.0f, 1e-5f);
}

TEST(TemplateCopy, ACopyThatCannotBeBuiltIsReportedAndLeavesNothingBehind) {
    test::TempFolder folder;
    // The file itself is well formed. The fault shows only when the button's handler is looked up,
    // as Probe registers Ping but no Pong.
    folder.Write("broken.tx",
                 R"({"type": "template", "object": {"name": "Broken", "width": 64, "height": 64,
        "properties": [{"name": "UiButton", "type": "class", "propertytype": "UiButton",
                        "value": {"onClick": "Probe.Pong"}},
                       {"name": "Probe", "type": "class", "propertytype": "Probe", "value": {}}]}})");
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    const std::size_t objects = h.scene().objects().size();
    const engine::TemplateRef broken{"broken.tx", h.assets.Template(folder.path() / "broken.tx")};
    // Cleared after the world has loaded, so that any line found below could only come from the
    // refused copy's probe waking or being destroyed.
    h.journal.clear();
    EXPECT_EQ(h.scene().Instantiate(broken, {1, 1, 0}), nullptr);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "cannot create from template: "));
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Error, "UiButton: onClick: Probe has no handler Pong"));
    EXPECT_EQ(h.scene().objects().size(), objects);
    EXPECT_TRUE(h.journal.empty());
    // Running on shows that no half-built object stays queued for a later frame to trip over.
    h.Frames(2);
}

}  // namespace
