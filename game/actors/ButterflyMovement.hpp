#pragma once
// A companion butterfly: it flutters after the player, keeping a little distance, and
// stays where it is once the player has gone.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class ButterflyMovement : public engine::Component {
  public:
    // Closer than this (or exactly this far) it rests.
    static constexpr float kRestDistance = 0.5f;

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    float speed = 0.0f;
    // The player's object, found by its name "Character" at creation.
    engine::ObjectRef target;
};

}  // namespace game
