#pragma once
// A hidden place in a level: a sensor that counts as found the first time the player
// enters it in an attempt.
#include "engine/scene/Component.hpp"

namespace engine {
class Scene;
}

namespace game {

class SecretArea : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    // The secret areas in `scene`.
    static int CountIn(engine::Scene& scene);

  private:
    bool found_ = false;
};

}  // namespace game
