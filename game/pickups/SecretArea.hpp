#pragma once
// A hidden place in a level: a sensor that counts as found the first time the player
// enters it in an attempt.
#include "engine/scene/Component.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class Scene;
}

namespace game {

class SecretArea : public engine::Component {
  public:
    explicit SecretArea(RunState& run) : run_(run) {}

    void OnTriggerEnter(engine::Collider& other) override;

    // The secret areas in `scene`.
    static int CountIn(engine::Scene& scene);

  private:
    RunState& run_;
    bool found_ = false;
};

}  // namespace game
