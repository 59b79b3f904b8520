#pragma once
// The jump button setting ("JumpType"): 1 on the left, 2 on the right, 0 no button. Each
// value has its scene object, shown alone; a missing key shows the right, and a value the
// game never writes leaves the objects as the scene set them.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class JumpSelector : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Awake() override;

    void Store(int jumpType);

    engine::ObjectRef leftButton;
    engine::ObjectRef rightButton;
    engine::ObjectRef offButton;

  private:
    // Shows the object of `jumpType` alone; a value with no object changes nothing.
    void Show(int jumpType);
};

}  // namespace game
