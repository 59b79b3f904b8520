#pragma once
// The attempt's progress on the pause panel: the coins, diamonds and secrets found of the
// level's, and the time played so far.
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class UiText;
}

namespace game {

class PauseProgress : public engine::Component {
  public:
    explicit PauseProgress(const RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;
    void OnActiveChanged(bool active) override;

    void Refresh();

    engine::ComponentRef<engine::UiText> coins;
    engine::ComponentRef<engine::UiText> diamonds;
    engine::ComponentRef<engine::UiText> secrets;
    engine::ComponentRef<engine::UiText> time;

  private:
    const RunState& run_;
};

}  // namespace game
