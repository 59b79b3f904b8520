#pragma once
// The first-run character choice: each button stores its character, saves, closes the
// screen and goes into the first level. The buttons stay live during the closing second.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class FirstCharacter : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;

    // BoySelect and GirlSelect: `characterType` 1 is the boy, 2 the girl.
    void Select(int characterType);

    engine::ComponentRef<engine::Animator> sceneClose;
};

}  // namespace game
