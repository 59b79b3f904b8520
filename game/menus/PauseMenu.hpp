#pragma once
// The pause of a level: the top bar's pause button (or Esc, P, a gamepad's Start, or the
// game losing the player's attention) stops the level and shows the pause panel. From
// there the player resumes, restarts the level or goes to the main menu, both through the
// screen's curtain. Leaving this way banks nothing: the run's totals go back to the
// banked ones, so an unfinished attempt's pickups are neither kept nor spent.
// Once the level is ending (the flag reached, or the player fallen for good) it no longer
// pauses: the level's exit or restart is under way. Its object keeps running while the
// scene is paused.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/menus/Destination.hpp"

namespace game {

class PauseMenu : public engine::Component {
  public:
    explicit PauseMenu(RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    void Pause();
    void Resume();
    void RestartLevel();
    void MainMenu();

    bool paused() const;

    // The panel shown while paused, the top bar's button, and the screen's curtain.
    engine::ObjectRef panel;
    engine::ObjectRef pauseButton;
    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    void Leave(Destination destination);
    bool LevelEnding() const;

    RunState& run_;
    engine::ObjectRef player_;
    engine::ObjectRef levelComplete_;  // the object of the level's "Level complete" card
    bool leaving_ = false;
};

}  // namespace game
