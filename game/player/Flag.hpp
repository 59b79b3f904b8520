#pragma once
// The level's goal flag: the player reaching it sets off six celebration effects at the
// flag. The level exit itself is the player's own reaction to the flag's area.
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class Flag : public engine::Component, public engine::TriggerListener {
  public:
    void Describe(engine::Schema& schema) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::TemplateRef PS1, PS2, PS3, PS4, PS5, PS6;
};

}  // namespace game
