#pragma once
// The keys, shown to a player on a keyboard or a gamepad: when a level starts (or the
// player first uses one there), a small card names them for a few seconds. Once the player
// has jumped in a level the hint is learnt for good ("ControlsHintDone", saved) and never
// shows again. Touch players see the controls themselves and get no hint.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class ControlsHint : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    engine::ObjectRef card;
    float showSeconds = 6.0f;

  private:
    bool PlayerHasJumped() const;
    void Finish();

    engine::ObjectRef player_;
    float shownSeconds_ = 0.0f;
    bool finished_ = false;
};

}  // namespace game
