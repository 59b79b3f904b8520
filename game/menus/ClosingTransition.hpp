#pragma once
// The closing transition every screen change of the menus follows: the click sounds, the
// screen's closing animation starts, a second passes, and the destination is reached (or,
// in the general form, `arrive` runs: the ad way shows its ad there).
// `beforeClosing`, when given, runs right after the click (the character choice stores
// and saves there, so the choice survives a quit during the animation).
#include <functional>

#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/menus/Destination.hpp"

namespace game {

// Timed sequences of `owner`, which must outlive them (sequences end with their component).
engine::Sequence ClosingTransition(engine::Component& owner,
                                   engine::ComponentRef<engine::Animator> sceneClose,
                                   std::function<void()> arrive,
                                   std::function<void()> beforeClosing = {});
engine::Sequence ClosingTransition(engine::Component& owner,
                                   engine::ComponentRef<engine::Animator> sceneClose,
                                   Destination destination,
                                   std::function<void()> beforeClosing = {});

}  // namespace game
