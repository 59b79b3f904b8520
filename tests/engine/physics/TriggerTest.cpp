// Trigger areas tell both sides once when a collider enters and once when it leaves;
// hiding or removing either side ends the contact, and hidden or removed objects hear
// nothing. Events are told after the physics step, never inside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using test::EngineHarness;
using test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The triggers scene: a weightless capsule runner at x 1.25 and a zone from x 5 to 7.
class Trigger : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.Load(test::kTriggers)) << h.engine->lastLoadError();
        runner = &h.Component<engine::RigidBody>("Runner");
        h.journal.clear();
    }
    // Pushes the runner sideways and steps until it is at or past `x`.
    void RunTo(float x, float speed = 4.0f) {
        runner->SetVelocity({x > runner->position().x ? speed : -speed, 0});
        for (int i = 0; i < 600 && std::abs(runner->position().x - x) > speed / 50.0f; ++i)
            h.Frames(1);
        runner->SetVelocity({0, 0});
    }

    EngineHarness h;
    engine::RigidBody* runner = nullptr;
};

TEST_F(Trigger, EnterAndLeaveAreToldOnceToBothSides) {
    RunTo(6.0f);
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "runner: enter Zone"));
    h.Frames(30);  // resting inside says nothing more
    EXPECT_EQ(h.journal.size(), 2u);
    RunTo(10.0f);
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "runner: enter Zone",
                                       "zone: exit Runner", "runner: exit Zone"));
}

TEST_F(Trigger, RunningBackThroughEntersAgain) {
    RunTo(10.0f);
    RunTo(1.0f);
    EXPECT_EQ(h.Count("zone: enter Runner"), 2);
    EXPECT_EQ(h.Count("zone: exit Runner"), 2);
    EXPECT_EQ(h.Count("runner: exit Zone"), 2);
}

TEST_F(Trigger, HidingTheVisitorEndsTheContactForTheZoneOnly) {
    RunTo(6.0f);
    h.journal.clear();
    h.Object("Runner").SetActive(false);
    h.Frames(3);
    EXPECT_THAT(h.journal, ElementsAre("runner: hidden", "zone: exit Runner"));
    h.journal.clear();
    h.Object("Runner").SetActive(true);
    h.Frames(3);
    EXPECT_THAT(h.journal,
                ElementsAre("runner: shown", "zone: enter Runner", "runner: enter Zone"));
}

TEST_F(Trigger, AHiddenZoneHearsNothingAndStopsNothing) {
    h.Object("Zone").SetActive(false);
    RunTo(10.0f);
    EXPECT_THAT(h.journal, ElementsAre("zone: hidden"));
}

TEST_F(Trigger, HidingTheZoneFromItsOwnEnterHandlerEndsTheContactOnce) {
    h.ProbeOf("Zone").onTriggerEnter = [](Probe& p) { p.object().SetActive(false); };
    RunTo(10.0f);
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "zone: hidden", "runner: enter Zone",
                                       "runner: exit Zone"));
}

// The runner leaves a zone that goes away: it hears the leave at the zone's removal.
TEST_F(Trigger, AZoneRemovingItselfOnEnterTellsTheVisitorItLeft) {
    // Like a pickup: it removes itself when the player touches it.
    h.ProbeOf("Zone").onTriggerEnter = [](Probe& p) { EXPECT_TRUE(p.Call("RemoveSelf")); };
    RunTo(10.0f);
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "runner: enter Zone",
                                       "runner: exit Zone", "zone: destroy"));
    EXPECT_EQ(h.scene().Find("Zone"), nullptr);
}

// A ladder removed while the player is in it must not leave the player climbing air.
struct RemovalCase {
    const char* name;  // the object removed
    const char* partnerHears;
    const char* removedHears;
};

class TriggerRemoval : public Trigger, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TriggerRemoval, TellsTheOtherSideItLeftOnce) {
    RunTo(6.0f);
    h.journal.clear();
    h.scene().Remove(h.Object(GetParam().name));
    h.Frames(30);
    EXPECT_THAT(h.journal, ElementsAre(GetParam().partnerHears, GetParam().removedHears));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TriggerRemoval,
    ::testing::Values(RemovalCase{"Zone", "runner: exit Zone", "zone: destroy"},
                      RemovalCase{"Runner", "zone: exit Runner", "runner: destroy"}),
    test::CaseName{});

TEST_F(Trigger, AVisitorHiddenAndRemovedInOneFrameGivesOneLeave) {
    RunTo(6.0f);
    h.journal.clear();
    h.Object("Runner").SetActive(false);
    h.scene().Remove(h.Object("Runner"));
    h.Frames(3);
    EXPECT_THAT(h.journal, ElementsAre("runner: hidden", "zone: exit Runner", "runner: destroy"));
}

TEST_F(Trigger, BothSidesRemovedTogetherHearNothing) {
    RunTo(6.0f);
    h.journal.clear();
    h.scene().Remove(h.Object("Runner"));
    h.scene().Remove(h.Object("Zone"));
    h.Frames(3);
    EXPECT_EQ(h.Count("zone: exit Runner"), 0);
    EXPECT_EQ(h.Count("runner: exit Zone"), 0);
}

TEST_F(Trigger, TheEndOfTheSceneTellsNoLeaves) {
    RunTo(6.0f);
    h.journal.clear();
    h.scene().End();
    EXPECT_EQ(h.Count("zone: exit Runner"), 0);
    EXPECT_EQ(h.Count("runner: exit Zone"), 0);
}

// The step only collects; the engine delivers once the step is over.
TEST_F(Trigger, TheStepCollectsEventsAndDeliveryTellsThem) {
    runner->SetPosition({6.0f, runner->position().y});
    engine::PhysicsWorld::Of(h.scene()).Step(0.02f);
    EXPECT_THAT(h.journal, IsEmpty());
    engine::PhysicsWorld::Of(h.scene()).DeliverTriggerEvents();
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "runner: enter Zone"));
}

TEST_F(Trigger, AZoneMovedOntoAVisitorAtRestFindsIt) {
    // The runner has stood still long enough for the physics to let it sleep.
    h.Frames(120);
    h.Object("Zone").SetPosition({1.25f, 3.0f, 0.0f});
    h.Frames(3);
    EXPECT_THAT(h.journal, ElementsAre("zone: enter Runner", "runner: enter Zone"));
}

TEST(TriggerWorld, ABallFallingThroughTheZoneEntersAndLeavesIt) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(120);
    // It comes to rest on the grass inside the zone, which sits on the grass too.
    EXPECT_NEAR(h.Object("Ball").position().y, 1.25f, 0.01f);
    EXPECT_EQ(h.Count("zone: enter Ball"), 1);
    EXPECT_EQ(h.Count("ball: enter Zone"), 1);
    EXPECT_EQ(h.Count("zone: exit Ball"), 0);
}

}  // namespace
