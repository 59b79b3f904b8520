#include "game/menus/PauseMenu.hpp"

#include "engine/audio/AudioOutput.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/menus/ClosingTransition.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/SceneNumbers.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

void PauseMenu::Describe(engine::Schema& schema) {
    schema.Field("panel", panel);
    schema.Field("pauseButton", pauseButton);
    schema.Field("sceneClose", sceneClose);
    schema.Handler("Pause", [this] { Pause(); });
    schema.Handler("Resume", [this] { Resume(); });
    schema.Handler("RestartLevel", [this] { RestartLevel(); });
    schema.Handler("MainMenu", [this] { MainMenu(); });
}

std::string PauseMenu::CheckFields() const {
    // An object stopped by its own pause would get no Update, so a toggle press could not resume
    // the level.
    if (hasObject() && !object().runsWhilePaused()) {
        return "the pause menu's object must keep running while the scene is paused "
               "(runsWhilePaused)";
    }
    return "";
}

void PauseMenu::Awake() {
    // Presses from the screens before this level are not meant for it.
    services().input.TakePausePress();
    services().input.TakeFocusLost();
    panel->SetActive(false);
    player_ = CharacterController::FindIn(scene());
    if (const LevelCompleteCard* card = LevelCompleteCard::Of(scene())) {
        levelComplete_ = scene().RefTo(card->object());
    }
}

void PauseMenu::Update() {
    engine::Input& input = services().input;
    const bool toggle = input.TakePausePress();
    const bool focusLost = input.TakeFocusLost();
    // Both inputs are taken before this return, so neither stays pending while the level closes.
    if (leaving_) return;
    // While paused the button stays hidden, as Pause left it.
    if (!paused()) pauseButton->SetActive(!LevelEnding());
    // Losing focus wins over a toggle in the same frame, so an open panel stays open rather than
    // being resumed.
    if (focusLost) {
        Pause();
        // Coming back from the background resumed every sound: an open panel keeps them still.
        if (paused()) services().audio.PauseAll();
    } else if (toggle && !paused()) {
        Pause();
    } else if (toggle) {
        Resume();
    }
}

bool PauseMenu::paused() const {
    return scene().paused();
}

bool PauseMenu::LevelEnding() const {
    // A scene in which no player was found also counts as ending, so it cannot be paused.
    if (!player_ || player_->removalPending()) return true;
    if (!levelComplete_) return false;
    const auto* card = levelComplete_->GetComponent<LevelCompleteCard>();
    return card && card->shown();
}

void PauseMenu::Pause() {
    if (paused() || leaving_ || LevelEnding()) return;
    scene().SetPaused(true);
    services().audio.PauseAll();
    panel->SetActive(true);
    pauseButton->SetActive(false);
}

void PauseMenu::Resume() {
    if (!paused() || leaving_) return;
    panel->SetActive(false);
    pauseButton->SetActive(true);
    services().audio.ResumeAll();
    // The music switched off on the panel stays off from here.
    if (!MusicOn(services().store)) AudioManager::StopIn(scene(), "GameMusic");
    scene().SetPaused(false);
}

void PauseMenu::RestartLevel() {
    Leave(Destination::CurrentScene());
}

void PauseMenu::MainMenu() {
    Leave(Destination::Scene(scenes::kMainMenu));
}

// The level stays paused under the closing curtain; only the curtain and this sequence run.
void PauseMenu::Leave(Destination destination) {
    if (leaving_) return;
    leaving_ = true;
    run_.LoadBankedState(services().store, services().log);
    services().audio.ResumeAll();
    AudioManager::StopIn(scene(), "GameMusic");
    StartSequence(ClosingTransition(*this, sceneClose, destination));
}

}  // namespace game
