// The animation state machine: states chosen by float and bool conditions, triggers that
// latch, layer weights that choose the layer on show, playback speed, and property tracks.
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;

// hero.anim.json: Base (dead by trigger "Die", run while Speed > 0.1, else idle) and
// Airborne (jump while not Grounded and VerticalSpeed > 0, else fall while not Grounded).
class Hero : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.Load(test::kAnimation)) << h.engine->lastLoadError();
        animator = &h.Component<engine::Animator>("Hero");
        sprite = &h.Component<engine::Sprite>("Hero");
    }
    EngineHarness h;
    engine::Animator* animator = nullptr;
    engine::Sprite* sprite = nullptr;
};

TEST_F(Hero, StartsInTheFirstStateThatHoldsAndPlaysItsFrames) {
    EXPECT_EQ(animator->currentClip(), "idle");
    EXPECT_EQ(sprite->frame(), 0);
    h.Frames(31);  // idle plays 2 frames a second
    EXPECT_EQ(sprite->frame(), 1);
    h.Frames(30);
    EXPECT_EQ(sprite->frame(), 0);  // and loops
}

struct Pose {
    float speed;
    bool grounded;
    float verticalSpeed;
    float airborneWeight;
    const char* clip;
    int frame;
};

class HeroPose : public Hero, public ::testing::WithParamInterface<Pose> {};

TEST_P(HeroPose, ShowsTheClipOfTheHighestLayerWithWeight) {
    const Pose p = GetParam();
    animator->SetFloat("Speed", p.speed);
    animator->SetBool("Grounded", p.grounded);
    animator->SetFloat("VerticalSpeed", p.verticalSpeed);
    animator->SetLayerWeight(1, p.airborneWeight);
    h.Frames(1);
    EXPECT_EQ(animator->currentClip(), p.clip);
    EXPECT_EQ(sprite->frame(), p.frame);
}

INSTANTIATE_TEST_SUITE_P(Parameters, HeroPose,
                         ::testing::Values(Pose{0.0f, true, 0.0f, 0.0f, "idle", 0},
                                           Pose{0.1f, true, 0.0f, 0.0f, "idle", 0},
                                           Pose{2.0f, true, 0.0f, 0.0f, "run", 2},
                                           Pose{2.0f, false, 3.0f, 1.0f, "jump", 6},
                                           Pose{2.0f, false, -3.0f, 1.0f, "fall", 7},
                                           Pose{0.0f, false, 3.0f, 0.5f, "jump", 6},
                                           Pose{2.0f, false, -3.0f, 0.4f, "run", 2}));

TEST_F(Hero, AChangeOfStateStartsTheNewClipFromItsFirstFrame) {
    animator->SetFloat("Speed", 2.0f);
    h.Frames(7);  // run at 10 frames a second: 0.1 s in, the second frame
    EXPECT_EQ(sprite->frame(), 3);
    animator->SetFloat("Speed", 0.0f);
    h.Frames(1);
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_EQ(animator->LayerClip(0), "idle");
}

TEST_F(Hero, ATriggerLatchesItsStateAndIsUsedUp) {
    animator->SetTrigger("Die");
    EXPECT_TRUE(animator->IsTriggerSet("Die"));
    h.Frames(1);
    EXPECT_EQ(animator->currentClip(), "dead");
    EXPECT_FALSE(animator->IsTriggerSet("Die"));
    animator->SetFloat("Speed", 5.0f);
    h.Frames(30);
    EXPECT_EQ(animator->currentClip(), "dead");
    EXPECT_EQ(sprite->frame(), 1);
}

TEST_F(Hero, SpeedZeroFreezesAndSpeedTwoPlaysTwiceAsFast) {
    animator->SetSpeed(0.0f);
    h.Frames(90);
    EXPECT_EQ(sprite->frame(), 0);
    animator->SetSpeed(2.0f);
    h.Frames(16);  // a quarter of a second at double speed
    EXPECT_EQ(sprite->frame(), 1);
}

TEST_F(Hero, LayerWeightsAreKeptPerLayer) {
    animator->SetLayerWeight(1, 0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    animator->SetLayerWeight(5, 1.0f);  // no such layer: ignored
    EXPECT_EQ(animator->layerCount(), 2);
}

// fade.anim.json: "shown" until the trigger "Close" starts "fade", which over one second
// takes alpha from 1 to 0, x from +0 to +2 and the scale from 1 to 3, and holds there.
TEST(AnimatorTracks, PropertyTracksMoveFadeAndScaleTheObject) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kAnimation));
    engine::SceneObject& fader = h.Object("Fader");
    const engine::Vec3 rest = fader.localPosition();
    const auto& sprite = h.Component<engine::Sprite>("Fader");
    h.Frames(10);
    EXPECT_FLOAT_EQ(sprite.alpha(), 1.0f);
    h.Component<engine::Animator>("Fader").SetTrigger("Close");
    h.Frames(1);  // enters the fade at its start
    h.Frames(30);
    EXPECT_NEAR(sprite.alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(fader.localPosition().x - rest.x, 1.0f, 0.02f);
    EXPECT_NEAR(fader.localScale().x, 2.0f, 0.02f);
    EXPECT_NEAR(fader.localScale().y, 2.0f, 0.02f);
    h.Frames(60);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(fader.localPosition().x - rest.x, 2.0f);
    EXPECT_FLOAT_EQ(fader.localPosition().y, rest.y);
    EXPECT_FLOAT_EQ(fader.localScale().x, 3.0f);
}

}  // namespace
