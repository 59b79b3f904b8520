#include "engine/ui/PointerRouter.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {

namespace {

// A paused scene's controls answer only where their object keeps running (its pause panel).
bool Frozen(const Scene& scene, const SceneObject& object) {
    return scene.paused() && !object.runsWhilePaused();
}

bool Present(const Scene& scene, const SceneObject& object) {
    return object.activeInHierarchy() && !object.removalPending() && !Frozen(scene, object);
}

PointerTarget* TargetOn(SceneObject& object, Vec2 point, const Canvas& canvas) {
    for (const auto& component : object.components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->WantsPointer(point, canvas)) return target;
    }
    return nullptr;
}

bool SeenAt(const SceneObject& object, Vec2 point, const Canvas& canvas) {
    const auto* image = object.GetComponent<UiImage>();
    const auto* element = object.GetComponent<UiElement>();
    return image && element && image->StopsPointers() &&
           element->CanvasRect(canvas).Contains(point);
}

// Of the buttons named `name`, the one on show; else any, to say why it cannot be tapped.
UiButton* NamedButton(const Scene& scene, const std::string& name) {
    UiButton* button = nullptr;
    for (const auto& object : scene.objects()) {
        if (object->name() != name || object->removalPending()) continue;
        UiButton* candidate = object->GetComponent<UiButton>();
        if (!candidate) continue;
        if (object->activeInHierarchy()) return candidate;
        if (!button) button = candidate;
    }
    return button;
}

}  // namespace

void PointerRouter::Route(Scene& scene, Input& input, Log& log) {
    const Canvas canvas = Canvas::ForScreen(input.screenWidth(), input.screenHeight());
    for (const PointerEvent& event : input.TakePointerEvents()) {
        const Vec2 point = canvas.FromScreen(event.screen);
        if (event.kind == PointerEvent::Kind::Down) {
            RouteDown(scene, event.pointer, point, canvas);
        } else {
            RouteHeld(event, point, canvas);
        }
    }
    RouteJump(scene, input);
    RouteTaps(scene, input, canvas, log);
}

// Later objects are drawn on top, so they are asked first. A picture seen under the point
// belongs to the nearest control above it in the tree that wants the point, or takes the
// press itself.
PointerRouter::Hit PointerRouter::HitAt(Scene& scene, Vec2 point, const Canvas& canvas) {
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject& object = **it;
        if (!Present(scene, object)) continue;
        if (PointerTarget* target = TargetOn(object, point, canvas)) return {&object, target};
        if (!SeenAt(object, point, canvas)) continue;
        for (SceneObject* holder = object.parent(); holder; holder = holder->parent()) {
            if (Frozen(scene, *holder)) continue;
            if (PointerTarget* target = TargetOn(*holder, point, canvas)) return {holder, target};
        }
        return {&object, nullptr};
    }
    return {};
}

SceneObject* PointerRouter::RouteDown(Scene& scene, std::int64_t pointer, Vec2 point,
                                      const Canvas& canvas) {
    const Hit hit = HitAt(scene, point, canvas);
    if (hit.target) {
        captured_[pointer] = {scene.RefTo(*hit.object), hit.target};
        hit.target->PointerDown(pointer, point, canvas);
    }
    return hit.object;
}

void PointerRouter::RouteHeld(const PointerEvent& event, Vec2 point, const Canvas& canvas) {
    auto held = captured_.find(event.pointer);
    if (held == captured_.end()) return;
    // The control may have gone with its object since it was pressed.
    if (held->second.object.Gone()) {
        captured_.erase(held);
        return;
    }
    if (event.kind == PointerEvent::Kind::Move) {
        held->second.target->PointerMove(event.pointer, point, canvas);
        return;
    }
    PointerTarget* target = held->second.target;
    captured_.erase(held);
    target->PointerUp(event.pointer, point, canvas);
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

void PointerRouter::RouteTaps(Scene& scene, Input& input, const Canvas& canvas, Log& log) {
    for (const std::string& name : input.TakeTaps()) Tap(scene, name, canvas, log);
}

// Like a finger on the button's centre: whatever is drawn on top there takes the tap.
void PointerRouter::Tap(Scene& scene, const std::string& name, const Canvas& canvas, Log& log) {
    const std::string what = "tap on '" + name + "': ";
    UiButton* button = NamedButton(scene, name);
    const auto* element = button ? button->object().GetComponent<UiElement>() : nullptr;
    if (!button) {
        log.Warning(what + "no button of that name in this scene");
        return;
    }
    if (!button->object().activeInHierarchy()) {
        log.Warning(what + "the button is not shown");
        return;
    }
    if (!element) {
        log.Warning(what + "the button has no place on the screen (no UiElement)");
        return;
    }
    const Vec2 point = element->CanvasRect(canvas).Center();
    const SceneObject* taker = RouteDown(scene, Input::kScriptPointer, point, canvas);
    RouteHeld({PointerEvent::Kind::Up, Input::kScriptPointer, {}}, point, canvas);
    if (taker == &button->object()) {
        if (!button->interactable()) log.Warning(what + "the button is not interactable");
    } else if (Frozen(scene, button->object())) {
        log.Warning(what + "the button stands still while the scene is paused");
    } else if (taker) {
        log.Warning(what + "'" + taker->name() + "' lies over it and takes the tap");
    } else {
        log.Warning(what + "nothing on the screen takes it there");
    }
}

}  // namespace engine
