#pragma once
// A button that only ever takes the closing transition: "Play" of PlayGame goes to the
// level that is current at the tap, "Rewards" of GoRewards to the rewards screen, "Quit"
// of QuitGame ends the application. Registered once per use, each with its handler name
// and where it leads.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/menus/Destination.hpp"

namespace game {

class PlainTransition : public engine::Component {
  public:
    struct Kind {
        const char* handler;
        Destination (*destinationAtTap)(const RunState& run);
    };

    PlainTransition(const Kind& kind, const RunState& run) : kind_(kind), run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Go();

    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    const Kind& kind_;
    const RunState& run_;
};

}  // namespace game
