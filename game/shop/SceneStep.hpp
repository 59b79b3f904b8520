#pragma once
// A button that leaves the current screen for its neighbour in the scene numbering: "Next"
// of NextShop for the scene one above, "Back" of PreviousShop for the one below, each by
// the closing transition, with the scene number read when the curtain has closed.
// Registered once per direction.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

namespace game {

class SceneStep : public engine::Component {
  public:
    struct Kind {
        const char* component;  // "NextShop"
        const char* handler;    // "Next"
        int step;               // +1 or -1
    };

    explicit SceneStep(const Kind& kind) : kind_(kind) {}

    void Describe(engine::Schema& schema) override;
    void Go();

    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    void Arrive();

    const Kind& kind_;
};

}  // namespace game
