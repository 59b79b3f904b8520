// Particle effects: bursts, streams, stopping, and one-shot effects from templates that
// remove their object once the last particle has gone.
#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using test::EngineHarness;

// GoogleTest builds a new fixture for each test, so the scene loads afresh and the effects start
// from their first particle.
class Particles : public ::testing::Test {
  protected:
    // A fatal failure in SetUp skips the test body, so no test looks up components in a scene that
    // did not load.
    void SetUp() override { ASSERT_TRUE(h.Load(test::kAnimation)) << h.engine->lastLoadError(); }
    EngineHarness h;
};

TEST_F(Particles, ABurstComesAtOnceAndFadesAway) {
    auto& burst = h.Component<engine::ParticleEffect>("Burst");
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(burst.particles().size(), 20u);
    h.Frames(12);  // its duration of 0.1 s is over: no more particles come
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(burst.particles().size(), 20u);
    // At 60 frames a second the 32 frames so far make about 0.53 s, just past the lifetime.
    h.Frames(20);  // lifetime 0.5 s
    EXPECT_TRUE(burst.particles().empty());
    EXPECT_NE(h.scene().Find("Burst"), nullptr);  // not a one-shot: it stays
}

TEST_F(Particles, AStreamEmitsAtItsRateUntilStopped) {
    auto& stream = h.Component<engine::ParticleEffect>("Stream");
    h.Frames(30);
    // Half a second gave about 15 particles, so the rate is near 30 a second. The margin of 1
    // allows for where a frame's edge falls.
    EXPECT_NEAR(static_cast<int>(stream.particles().size()), 15, 1);
    // Stopping ends the emission only; particles already out live on to their normal end.
    stream.Stop();
    EXPECT_FALSE(stream.isPlaying());
    h.Frames(30);
    EXPECT_NEAR(static_cast<int>(stream.particles().size()), 15, 1);  // none new, none old enough
    // Now 70 frames, about 1.17 s, since the stop: even the youngest particle has run out.
    h.Frames(40);
    EXPECT_TRUE(stream.particles().empty());
    stream.Play();
    EXPECT_TRUE(stream.isPlaying());
    h.Frames(30);
    EXPECT_FALSE(stream.particles().empty());
}

TEST_F(Particles, PlayRestartsABurstThatHasEnded) {
    auto& burst = h.Component<engine::ParticleEffect>("Burst");
    h.Frames(60);
    // With none left over, the 20 counted below can only come from the new Play, which emits them
    // without waiting for a frame.
    ASSERT_TRUE(burst.particles().empty());
    burst.Play();
    EXPECT_EQ(burst.particles().size(), 20u);
}

TEST_F(Particles, ParticlesLeaveFromTheEffectsPlace) {
    auto& burst = h.Component<engine::ParticleEffect>("Burst");
    const engine::Vec2 origin = h.Object("Burst").position().xy();
    for (const auto& particle : burst.particles()) EXPECT_EQ(particle.position, origin);
    // 0.1 s is well within the 0.5 s lifetime, so there are still particles to compare.
    h.Frames(6);
    for (const auto& particle : burst.particles()) EXPECT_NE(particle.position, origin);
}

TEST_F(Particles, AOneShotFromATemplateRemovesItsObjectWhenDone) {
    EXPECT_TRUE(h.ProbeOf("Spawner").Call("Spawn"));
    auto& puff = h.Component<engine::ParticleEffect>("Puff");
    EXPECT_EQ(puff.particles().size(), 12u);
    // The checks after the removal go through this reference, because `puff` belongs to the object
    // that is about to go.
    engine::ObjectRef puffObject = h.scene().RefTo(h.Object("Puff"));
    // 15 frames are 0.25 s, short of the lifetime; the 5 more below make 0.33 s, just past it.
    h.Frames(15);  // lifetime 0.3 s
    EXPECT_FALSE(puffObject.Gone());
    h.Frames(5);
    EXPECT_TRUE(puffObject.Gone());
    EXPECT_EQ(h.Count("puff: destroy"), 1);
}

TEST_F(Particles, ColourAndSizeGoFromStartToEnd) {
    const auto& burst = h.Component<engine::ParticleEffect>("Burst");
    EXPECT_EQ(burst.ColorAt(0.0f), (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(burst.ColorAt(1.0f), (engine::Color{255, 255, 255, 0}));
    EXPECT_FLOAT_EQ(burst.SizeAt(0.0f), 0.2f);
    // Halfway through, the size is half of the starting 0.2.
    EXPECT_FLOAT_EQ(burst.SizeAt(0.5f), 0.1f);
}

}  // namespace
