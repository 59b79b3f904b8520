#pragma once
// The card over the level's closing curtain once the player reaches the flag: "Level
// complete" and what this run banks (the coins, diamonds and hearts gathered), kept up to
// date until the next level loads, since pickups on the way out are banked too.
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class UiText;
}

namespace game {

class LevelCompleteCard : public engine::Component {
  public:
    explicit LevelCompleteCard(const RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    void Show();
    bool shown() const;

    // The level scene's card, or null when the level has none.
    static LevelCompleteCard* Of(engine::Scene& scene);

    engine::ObjectRef card;
    engine::ComponentRef<engine::UiText> coins;
    engine::ComponentRef<engine::UiText> diamonds;
    engine::ComponentRef<engine::UiText> hearts;

  private:
    const RunState& run_;
};

}  // namespace game
