#pragma once
// A hidden place of a level (behind a wall one walks through, up a spring, down a
// ladder): a sensor that counts as found the first time the player enters it in an
// attempt, raising `gatheredSecrets`, and leaves a small sparkle there. A level reloaded
// afresh has all its secrets to find again.
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class Scene;
}

namespace game {

class SecretArea : public engine::Component, public engine::TriggerListener {
  public:
    explicit SecretArea(RunState& run) : run_(run) {}

    // The secret areas in `scene`.
    static int CountIn(engine::Scene& scene);

    void Describe(engine::Schema& schema) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool found() const { return found_; }

    // Optional: the cue shown where the secret is found.
    engine::TemplateRef cue;

  private:
    RunState& run_;
    bool found_ = false;
};

}  // namespace game
