#include "game/controls/OnScreenJoystick.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void OnScreenJoystick::Describe(engine::Schema& schema) {
    schema.Field("radius", radius);
    schema.Field("deadZone", deadZone);
    schema.Field("base", base);
    schema.Field("knob", knob);
    schema.Field("area", area, engine::Need::Optional);
    schema.Field("sharesSideWith", sharesSideWith, engine::Need::Optional);
    schema.Field("sharedShift", sharedShift);
}

std::string OnScreenJoystick::CheckFields() const {
    if (radius <= 0.0f) return "radius must be above 0";
    if (deadZone < 0.0f || deadZone >= 1.0f) return "deadZone must lie in [0, 1)";
    return "";
}

void OnScreenJoystick::Awake() {
    const engine::SceneObject* areaObject = area ? area.get() : object().parent();
    usable_ = object().GetComponent<engine::UiElement>() && areaObject &&
              areaObject->GetComponent<engine::UiElement>();
    if (!usable_) {
        services().log.Error("OnScreenJoystick on '" + object().name() +
                             "' needs a user-interface screen area (its area field or its parent); "
                             "it reads only the keys and the gamepad");
    }
    baseRest_ = base->localPosition();
    knobRest_ = knob->localPosition();
}

engine::Vec2 OnScreenJoystick::Axes() const {
    if (finger_) return touchAxes_;
    return services().input.ControllerAxes();
}

void OnScreenJoystick::Update() {
    // Without a finger the stick rests, its knob showing what the keys or the pad are doing.
    if (finger_) return;
    const engine::Vec2 axes = services().input.ControllerAxes();
    engine::Vec2 offset{axes.x * radius, -axes.y * radius};
    // Both axes full (a diagonal on the keys) still leaves the knob on the rim, not past it.
    const float length = offset.Length();
    if (length > radius) offset = offset * (radius / length);
    PlaceAtRest(offset);
}

void OnScreenJoystick::OnActiveChanged(bool active) {
    if (!active) Release();
}

engine::UiElement::Rect OnScreenJoystick::AreaRect(const engine::Canvas& canvas) const {
    const engine::SceneObject* areaObject = area ? area.get() : object().parent();
    return areaObject->GetComponent<engine::UiElement>()->CanvasRect(canvas);
}

engine::Vec2 OnScreenJoystick::OwnCenter(const engine::Canvas& canvas) const {
    return object().GetComponent<engine::UiElement>()->CanvasRect(canvas).Center();
}

float OnScreenJoystick::DrawnScale(const engine::Canvas& canvas) const {
    const float authored = object().size().x;
    const float drawn = object().GetComponent<engine::UiElement>()->CanvasRect(canvas).w;
    // A stick of no size (never one of ours) reads as drawn as authored.
    return authored > 0.0f && drawn > 0.0f ? drawn / authored : 1.0f;
}

bool OnScreenJoystick::WantsPointer(engine::Vec2 point, const engine::Canvas& canvas) const {
    return usable_ && !finger_ && object().activeInHierarchy() && AreaRect(canvas).Contains(point);
}

void OnScreenJoystick::PointerDown(std::int64_t pointer, engine::Vec2 point,
                                   const engine::Canvas& canvas) {
    // The stick centres under the thumb, pulled in just enough to stay whole in its area.
    const engine::UiElement::Rect rect = AreaRect(canvas);
    const float scale = DrawnScale(canvas);
    const engine::Vec2 half = base ? base->size() * (0.5f * scale) : engine::Vec2{};
    const auto inside = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
    };
    const engine::Vec2 landed{inside(point.x, rect.x + half.x, rect.x + rect.w - half.x),
                              inside(point.y, rect.y + half.y, rect.y + rect.h - half.y)};
    finger_ = pointer;
    centre_ = (landed - OwnCenter(canvas)) * (1.0f / scale);
    touchAxes_ = {};
    PlaceStick(centre_, {});
    PointerMove(pointer, point, canvas);
}

void OnScreenJoystick::PointerMove(std::int64_t pointer, engine::Vec2 point,
                                   const engine::Canvas& canvas) {
    if (finger_ != pointer) return;
    // In the stick's own units, so a larger stick needs a longer push for full deflection.
    engine::Vec2 offset = (point - OwnCenter(canvas)) * (1.0f / DrawnScale(canvas)) - centre_;
    const float length = offset.Length();
    if (length > radius) offset = offset * (radius / length);
    touchAxes_ = AxesFromOffset(offset);
    PlaceStick(centre_, offset);
}

void OnScreenJoystick::PointerUp(std::int64_t pointer, engine::Vec2, const engine::Canvas&) {
    if (finger_ == pointer) Release();
}

engine::Vec2 OnScreenJoystick::AxesFromOffset(engine::Vec2 offset) const {
    const float travel = offset.Length() / radius;
    if (travel <= deadZone) return {};
    // Past the dead zone the axes grow from 0 again, so small pushes stay gentle.
    const float scale = std::min(1.0f, (travel - deadZone) / (1.0f - deadZone)) / travel;
    const engine::Vec2 axes{offset.x / radius * scale, -offset.y / radius * scale};
    return {std::clamp(axes.x, -1.0f, 1.0f), std::clamp(axes.y, -1.0f, 1.0f)};
}

void OnScreenJoystick::PlaceStick(engine::Vec2 localCenter, engine::Vec2 knobOffset) {
    if (base) base->SetLocalPosition({localCenter.x, localCenter.y, baseRest_.z});
    if (knob) {
        knob->SetLocalPosition(
            {localCenter.x + knobOffset.x, localCenter.y + knobOffset.y, knobRest_.z});
    }
}

void OnScreenJoystick::PlaceAtRest(engine::Vec2 knobOffset) {
    const float shift = RestShift();
    if (base) base->SetLocalPosition({baseRest_.x + shift, baseRest_.y, baseRest_.z});
    if (knob) {
        knob->SetLocalPosition(
            {knobRest_.x + shift + knobOffset.x, knobRest_.y + knobOffset.y, knobRest_.z});
    }
}

float OnScreenJoystick::RestShift() const {
    return sharesSideWith && sharesSideWith->activeInHierarchy() ? sharedShift : 0.0f;
}

void OnScreenJoystick::Release() {
    finger_.reset();
    touchAxes_ = {};
    PlaceAtRest({});
}

}  // namespace game
