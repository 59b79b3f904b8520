#pragma once
// An on-screen counter: on every frame it writes one of the player's numbers (a total,
// or the level) into its texts, so deductions and loaded totals show at once.
// One class serves every counter; the kind decides the fields and the number. Once a
// level's player has fallen for good it holds what it showed: the attempt's deduction
// would otherwise read as the counters emptying while the level restarts.
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/pickups/ScoreCounterKind.hpp"

namespace engine {
class UiText;
}

namespace game {

class ScoreCounter : public engine::Component {
  public:
    ScoreCounter(const ScoreCounterKind& kind, const RunState& run)
        : texts(kind.textFields.size()), kind_(kind), run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    // The texts, in the order of the kind's field names.
    std::vector<engine::ComponentRef<engine::UiText>> texts;

  private:
    bool Holding() const;

    const ScoreCounterKind& kind_;
    const RunState& run_;
    engine::ObjectRef player_;  // the level's player, if the scene has one
    bool hadPlayer_ = false;
};

}  // namespace game
