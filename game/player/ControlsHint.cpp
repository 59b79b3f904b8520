#include "game/player/ControlsHint.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"

namespace game {

void ControlsHint::Describe(engine::Schema& schema) {
    schema.Field("card", card);
    schema.Field("showSeconds", showSeconds);
}

void ControlsHint::Awake() {
    card->SetActive(false);
    player_ = CharacterController::FindIn(scene());
    finished_ = services().store.HasKey(keys::kControlsHintDone);
}

void ControlsHint::Update() {
    if (finished_) return;
    if (PlayerHasJumped()) {
        services().store.SetInt(keys::kControlsHintDone, 1);
        static_cast<void>(
            services().store.Save());  // a failed save is warned of and shown on screen
        Finish();
        return;
    }
    const bool keysInUse = !services().input.touchControlsShown();
    if (!keysInUse && shownSeconds_ == 0.0f) return;
    card->SetActive(keysInUse);
    shownSeconds_ += DeltaTime();
    if (shownSeconds_ >= showSeconds) Finish();
}

// With a jump button, a jump sets the player's vertical input for good; without one, the
// stick pushed up does.
bool ControlsHint::PlayerHasJumped() const {
    if (!player_) return false;
    const auto* player = player_->GetComponent<CharacterController>();
    return player && player->vertical > 0.0f;
}

void ControlsHint::Finish() {
    finished_ = true;
    card->SetActive(false);
}

}  // namespace game
