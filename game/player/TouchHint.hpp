#pragma once
// Level 1's first lesson for a touch player: while the on-screen controls show, one card
// above the stick says where a thumb runs, one above the jump button says where to tap,
// each over whichever of its controls the settings show, until the player's first jump
// ("TouchHintDone", saved) — then never again. While keys or a gamepad are in use the cards
// hide (those players have the keys hint).
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class TouchHint : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    engine::ObjectRef stickCard;
    engine::ObjectRef jumpCard;
    // The controls the cards stand over: one of each pair shows, as the settings say.
    engine::ObjectRef leftStick;
    engine::ObjectRef rightStick;
    engine::ObjectRef leftJump;
    engine::ObjectRef rightJump;
    int level = 1;       // the only level that teaches it
    float lift = 16.0f;  // canvas units between a control's top and its card

  private:
    bool PlayerHasJumped() const;
    // Puts `card` over the shown one of the left control `a` and the right one `b`, or
    // hides it when neither shows.
    void PlaceOver(engine::SceneObject& card, const engine::ObjectRef& a,
                   const engine::ObjectRef& b) const;
    void Finish();

    engine::ObjectRef player_;
    bool finished_ = false;
};

}  // namespace game
