#include "game/player/PlayerOverlay.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void PlayerOverlay::Awake() {
    for (engine::SceneObject* o = object().parent(); o && !player_; o = o->parent()) {
        player_ = o->GetComponent<CharacterController>();
    }
}

void PlayerOverlay::LateUpdate() {
    // The variant's animator has already picked this frame's picture in its frame tick.
    const engine::Animator* animator = player_ ? player_->ActiveAnimator() : nullptr;
    const auto* source = animator ? animator->object().GetComponent<engine::Sprite>() : nullptr;
    auto* own = object().GetComponent<engine::Sprite>();
    if (source && own) own->SetFrame(source->frame());
}

}  // namespace game
