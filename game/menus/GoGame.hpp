#pragma once
// The game button. "Game" loads at once (the level's scene when a character has been
// chosen, else the shop); "Ad" sends a player without a character to the first-run choice,
// and everyone else to the current level — through a loaded interstitial when there is one.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/GameContext.hpp"
#include "game/menus/InterstitialCarrier.hpp"
#include "game/state/RunState.hpp"

namespace game {

class GoGame : public InterstitialCarrier {
  public:
    explicit GoGame(const GameContext& services)
        : InterstitialCarrier(services), run_(services.run) {}

    void Describe(engine::Schema& schema) override;

    void Game();
    void Ad();

    engine::ComponentRef<engine::UiButton> gameButton;
    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    // The level is read when the ad closes, not when the button was tapped.
    Destination AfterAd() const override { return Destination::CurrentLevel(run_); }
    bool CharacterChosen() const;

    const RunState& run_;
};

}  // namespace game
