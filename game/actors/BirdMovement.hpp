#pragma once
// A bird that flies to and fro, turning about whenever its front touches the ground
// layers: scenery that lives, harmless to the player.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class BirdMovement : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void FixedUpdate() override;
    void Update() override;

    float speed = 0.0f;
    bool movingRight = true;  // true: the next turn faces it left
    engine::ObjectRef groundCheck;
    float checkRadius = 0.0f;
    engine::LayerMask whatIsGround;
    bool isGrounded = false;  // last ground contact check, on physics ticks
};

}  // namespace game
