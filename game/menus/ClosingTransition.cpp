/*
 * Runs a screen's closing as a coroutine: sound, optional hook, animation trigger, wait, arrival.
 * The overload with a destination only wraps it in a callable and hands on to the general form.
 */
#include "game/menus/ClosingTransition.hpp"

#include "engine/scene/ComponentRef.hpp"
#include "game/sound/AudioManager.hpp"

namespace game {

namespace {
constexpr float kClosingSeconds = 1.0f;
}

engine::Sequence ClosingTransition(engine::Component& owner,
                                   engine::ComponentRef<engine::Animator> sceneClose,
                                   std::function<void()> arrive,
                                   std::function<void()> beforeClosing) {
    AudioManager::PlayIn(owner.scene(), "ClickSound");
    if (beforeClosing) beforeClosing();
    sceneClose->SetTrigger("Close");
    // The sequence pauses here; its by-value parameters live on in the coroutine, while owner is
    // only referenced and must still exist.
    co_await engine::Wait{kClosingSeconds};
    arrive();
}

engine::Sequence ClosingTransition(engine::Component& owner,
                                   engine::ComponentRef<engine::Animator> sceneClose,
                                   Destination destination, std::function<void()> beforeClosing) {
    return ClosingTransition(
        owner, std::move(sceneClose), [&owner, destination] { destination.Go(owner.scene()); },
        std::move(beforeClosing));
}

}  // namespace game
