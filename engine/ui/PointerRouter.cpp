/*
 * Turns raw pointer events into calls on scene components, then handles the jump press and the
 * scripted taps. A press searches the scene for a taker and stores it in `captured_` under the
 * pointer's number; later moves and the lift go straight to that entry without a new search. Jump
 * and taps bypass positions and call `UiButton::Click` directly. Pointer events are handled first,
 * so their effects are in place when the other two run.
 */
#include "engine/ui/PointerRouter.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/UiButton.hpp"

namespace engine {

namespace {

// A paused scene's controls answer only where their object keeps running (its pause panel).
bool Frozen(const Scene& scene, const SceneObject& object) {
    return scene.paused() && !object.runsWhilePaused();
}

}  // namespace

void PointerRouter::Route(Scene& scene, Input& input, Log& log) {
    // One canvas serves the whole batch. At 1920×1080 the scale is 1.5, so a press at pixel (960,
    // 540) becomes canvas point (640, 360).
    const Canvas canvas = Canvas::ForScreen(input.screenWidth(), input.screenHeight());
    for (const PointerEvent& event : input.TakePointerEvents()) {
        const Vec2 point = canvas.FromScreen(event.screen);
        if (event.kind == PointerEvent::Kind::Down) {
            RouteDown(scene, event.pointer, point, canvas);
            continue;
        }
        auto held = captured_.find(event.pointer);
        // A pointer whose press found no taker has no entry, so its moves and lift are dropped.
        if (held == captured_.end()) continue;
        // The control may have gone with its object since it was pressed.
        if (held->second.object.Gone()) {
            captured_.erase(held);
            continue;
        }
        if (event.kind == PointerEvent::Kind::Move) {
            held->second.target->PointerMove(event.pointer, point, canvas);
        } else {
            PointerTarget* target = held->second.target;
            // The entry is erased before the call because `PointerUp` may run a click handler;
            // `held` is not used after that.
            captured_.erase(held);
            target->PointerUp(event.pointer, point, canvas);
        }
    }
    RouteJump(scene, input);
    RouteTaps(scene, input, log);
}

void PointerRouter::RouteDown(Scene& scene, std::int64_t pointer, Vec2 point,
                              const Canvas& canvas) {
    const auto& objects = scene.objects();
    // Later objects are drawn on top, so they are asked first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject& object = **it;
        if (!object.activeInHierarchy() || object.removalPending() || Frozen(scene, object))
            continue;
        for (const auto& component : object.components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (!target || !target->WantsPointer(point, canvas)) continue;
            // The capture is stored before `PointerDown`, which can already run a handler when the
            // button acts on press.
            captured_[pointer] = {scene.RefTo(object), target};
            target->PointerDown(pointer, point, canvas);
            return;
        }
    }
}

void PointerRouter::RouteJump(Scene& scene, Input& input) {
    if (!input.TakeJumpPress()) return;
    for (UiButton* button : scene.FindComponents<UiButton>()) {
        SceneObject& object = button->object();
        if (button->shortcut() == "jump" && object.activeInHierarchy() && !Frozen(scene, object)) {
            // There is no break: each matching button is clicked, and a refusal is ignored.
            button->Click();
        }
    }
}

void PointerRouter::RouteTaps(Scene& scene, Input& input, Log& log) {
    for (const std::string& name : input.TakeTaps()) {
        // Several objects may share the name; the one on show is meant.
        UiButton* button = nullptr;
        for (const auto& object : scene.objects()) {
            if (object->name() != name || object->removalPending()) continue;
            UiButton* candidate = object->GetComponent<UiButton>();
            if (!candidate) continue;
            const bool shown = object->activeInHierarchy();
            // The first candidate is kept as a fallback until a shown one replaces it. If all are
            // hidden, that fallback still reaches `Click`, which refuses it and so leads to the
            // warning below.
            if (!button || shown) button = candidate;
            if (shown) break;
        }
        if (!button) {
            log.Warning("tap on '" + name + "': no button of that name in this scene");
        } else if (Frozen(scene, button->object())) {
            log.Warning("tap on '" + name + "': the button stands still while the scene is paused");
        } else if (!button->Click()) {
            log.Warning("tap on '" + name + "': the button is hidden or not interactable");
        }
    }
}

}  // namespace engine
