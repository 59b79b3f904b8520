#pragma once
// A part worn over the player (an item, the sprout, the aura): its sheet follows the
// character's frames one for one, so each frame it shows the frame that the variant on
// show is showing, and it moves and mirrors with the player as its child.
#include "engine/scene/Component.hpp"

namespace game {

class CharacterController;

class PlayerOverlay : public engine::Component {
  public:
    void Awake() override;
    void LateUpdate() override;

  private:
    CharacterController* player_ = nullptr;
};

}  // namespace game
