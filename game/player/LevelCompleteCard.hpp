#pragma once
// The results card over the level's closing curtain once the player reaches the flag:
// "Level complete", the stars the run earns, its time (and a new best), the coins,
// diamonds and secrets found of the level's, the hearts gathered, and what to do next:
// the next level, this one again, or the level map. Without a tap the level exit goes on
// to the next level by itself. It keeps up to date until the level is left, since
// pickups on the way out count too.
#include <array>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class UiText;
class UiImage;
}  // namespace engine

namespace game {

class LevelTally;

class LevelCompleteCard : public engine::Component {
  public:
    explicit LevelCompleteCard(const RunState& run) : run_(run) {}

    static constexpr float kUnearnedStarAlpha = 0.25f;

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    void Show();
    bool shown() const;

    // The results card's choices, passed to the player's level exit.
    void Next();
    void Replay();
    void Map();

    // The level scene's card, or null when the level has none.
    static LevelCompleteCard* Of(engine::Scene& scene);

    engine::ObjectRef card;
    engine::ComponentRef<engine::UiText> coins;
    engine::ComponentRef<engine::UiText> diamonds;
    engine::ComponentRef<engine::UiText> hearts;
    // Optional: the results of the run.
    engine::ComponentRef<engine::UiText> secrets;
    engine::ComponentRef<engine::UiText> time;
    engine::ObjectRef newBest;  // shown when the run beats the level's best time
    std::array<engine::ComponentRef<engine::UiImage>, 3> stars;

  private:
    void ShowResults(const LevelTally& tally);
    void Choose(CharacterController::AfterFlag choice);
    const RunState& run_;
    engine::ComponentRef<LevelTally> tally_;
};

}  // namespace game
