#pragma once
// The player's tests share one small level (tests/fixtures/game/player): the real player
// template on a floor that is grass on the left and bricks on the right, with a ladder,
// spikes, a checkpoint, the flag and every control the player refers to.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ParticleEffect.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Sprite.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace test {

class PlayerWorld : public ::testing::Test {
  public:
    static constexpr float kTick = 0.02f;  // one physics tick per frame
    static inline const engine::Vec2 kOnGrass{1.5f, 1.5f};
    static inline const engine::Vec2 kOnBricks{16.5f, 1.5f};
    static inline const engine::Vec2 kInTheAir{2.5f, 4.0f};
    static inline const engine::Vec2 kBelowLadder{6.5f, 1.5f};

  protected:
    static std::filesystem::path File() { return GameFixtures() / "player" / "player_world.tmj"; }

    // Loads the level as the scene that plays `level`, and again as the next level's scene
    // for the level exit.
    void Load(int level = 1) {
        if (level < game::scenes::kHighestLevel) {
            h.catalog.files[game::scenes::LevelScene(level + 1)] = File();
        }
        ASSERT_TRUE(h.Load(game::scenes::LevelScene(level), File())) << h.engine->lastLoadError();
    }
    game::CharacterController& player() {
        return *h.ComponentOf<game::CharacterController>("Character");
    }
    engine::RigidBody& body() { return *h.Find("Character")->GetComponent<engine::RigidBody>(); }
    bool Playing(const std::string& name) {
        return h.Find(name)->GetComponent<engine::ParticleEffect>()->isPlaying();
    }
    // Puts the player at `at`, at rest, and lets the checks of one tick see it there.
    void PlaceAt(engine::Vec2 at) {
        body().SetPosition(at);
        body().SetVelocity({});
        Ticks(1);
    }
    void Ticks(int count) { h.Frames(count, kTick); }
    void Stick(float x, float y) { h.input.SetScriptAxes({x, y}); }

    GameHarness h;
};

}  // namespace test
