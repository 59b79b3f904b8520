#pragma once
// Sizes the on-screen stick and jump button as the settings ask ("ControlsSize": 1 smaller,
// 2 standard or missing, 3 larger), each around its own centre, so the controls stay where
// the layout puts them; a value the game never writes keeps the standard size.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class ControlsSize : public engine::Component {
  public:
    static constexpr float kSmaller = 0.8f;
    static constexpr float kLarger = 1.25f;

    void Describe(engine::Schema& schema) override;
    void Awake() override;

    engine::ObjectRef leftStick;
    engine::ObjectRef rightStick;
    engine::ObjectRef leftJump;
    engine::ObjectRef rightJump;
};

}  // namespace game
