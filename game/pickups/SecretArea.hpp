#pragma once
// A hidden place of a level (behind a wall one walks through, up a spring, down a
// ladder): the first time the player enters its area in an attempt it counts as found,
// raising `gatheredSecrets`, and leaves a small sparkle there. A level reloaded afresh
// has all its secrets to find again.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {
class Scene;
}

namespace game {

class SecretArea : public engine::Component {
  public:
    // How many secret areas `scene` holds.
    static int CountIn(engine::Scene& scene);

    void Describe(engine::Schema& schema) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool found() const { return found_; }

    // Optional: the cue shown where the secret is found.
    engine::TemplateRef cue;

  private:
    bool found_ = false;
};

}  // namespace game
