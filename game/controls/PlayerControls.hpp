#pragma once
// The one way input reaches the player's character. At level start it lays the controls
// out as the settings ask (the stick's side, the jump button's side or none, and the level
// number in the corner they leave free) and picks the stick on show; from then on the
// character reads its run and climb axes here every physics tick, and jump presses (the
// jump button, which Space and a gamepad's A press too) reach it at once. The stick folds
// in the keys, the gamepad and scripted input while no finger holds it, so the character
// never learns which device, widget or setting is in use.
#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class OnScreenJoystick;

// What the controls ask of the character on one physics tick.
struct ControllerTick {
    float run = 0.0f;  // −1 … 1, right positive
    // −1 … 1, up positive, while the stick also climbs and jumps (no jump button on
    // screen); empty while a jump button takes the jumps.
    std::optional<float> climb;
};

class PlayerControls : public engine::Component {
  public:
    // The character the controls drive.
    class Character {
      public:
        virtual void Jump() = 0;

      protected:
        ~Character() = default;
    };

    // The level's controls, found by their object's name "PlayerControls"; empty when the
    // scene has none.
    static engine::ComponentRef<PlayerControls> FindIn(engine::Scene& scene);

    void Describe(engine::Schema& schema) override;
    void Awake() override;

    // Jump presses go to `character` from now on; `holder` is its object, so that a
    // press after it has gone reaches no one.
    void Drive(const engine::ObjectRef& holder, Character& character);
    ControllerTick Read() const;
    // The jump button's handler.
    void Jump();

    engine::ComponentRef<OnScreenJoystick> leftJoystick, rightJoystick;
    engine::ObjectRef leftObject, rightObject;
    engine::ObjectRef jumpLeft, jumpRight;
    engine::ObjectRef leftLevel, rightLevel, middleLevel;

  private:
    void LayOutJoystick();
    void LayOutJumpButtons();

    engine::ComponentRef<OnScreenJoystick> stick_;
    bool stickJumps_ = false;
    engine::ComponentRef<Character> character_;
};

}  // namespace game
