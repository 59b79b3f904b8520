#include "game/player/TouchHint.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

void TouchHint::Describe(engine::Schema& schema) {
    schema.Field("stickCard", stickCard);
    schema.Field("jumpCard", jumpCard);
    schema.Field("leftStick", leftStick);
    schema.Field("rightStick", rightStick);
    schema.Field("leftJump", leftJump);
    schema.Field("rightJump", rightJump);
    schema.Field("level", level);
    schema.Field("lift", lift);
}

void TouchHint::Awake() {
    stickCard->SetActive(false);
    jumpCard->SetActive(false);
    player_ = CharacterController::FindIn(scene());
    finished_ = scenes::LevelOfScene(scene().number()) != level ||
                services().store.HasKey(keys::kTouchHintDone);
}

void TouchHint::Update() {
    if (finished_) return;
    if (PlayerHasJumped()) {
        services().store.SetInt(keys::kTouchHintDone, 1);
        static_cast<void>(services().store.Save());  // a failed save is warned of on screen
        Finish();
        return;
    }
    // Keys or a gamepad in use, or the player gone (a final death).
    if (!services().input.touchControlsShown() || !player_) {
        stickCard->SetActive(false);
        jumpCard->SetActive(false);
        return;
    }
    PlaceOver(*stickCard, leftStick, rightStick);
    PlaceOver(*jumpCard, leftJump, rightJump);
}

// As the keys hint: a jump (or the stick pushed up, without a jump button) sets the
// player's vertical input.
bool TouchHint::PlayerHasJumped() const {
    if (!player_) return false;
    const auto* player = player_->GetComponent<CharacterController>();
    return player && player->vertical > 0.0f;
}

void TouchHint::PlaceOver(engine::SceneObject& card, const engine::ObjectRef& a,
                          const engine::ObjectRef& b) const {
    engine::SceneObject* control = a && a->activeInHierarchy()   ? a.get()
                                   : b && b->activeInHierarchy() ? b.get()
                                                                 : nullptr;
    if (!control) {
        card.SetActive(false);
        return;
    }
    // A child of the control, the card goes wherever the screen's shape puts the control;
    // its outer edge lines up with the control's, so it stays on the screen.
    card.SetParent(control);
    const float inward = std::max(0.0f, card.size().x - control->size().x) * 0.5f;
    const float x = control == a.get() ? inward : -inward;
    card.SetLocalPosition({x, -(control->size().y + card.size().y) * 0.5f - lift, 0.0f});
    card.SetActive(true);
}

void TouchHint::Finish() {
    finished_ = true;
    stickCard->SetActive(false);
    jumpCard->SetActive(false);
}

}  // namespace game
