#pragma once
// A floating thumb stick on the user interface: a touch anywhere in its screen area
// centres the stick under the thumb, and dragging gives axes in [−1, 1] past a small dead
// zone. While no finger holds it, it reports the virtual controller (keys, gamepad,
// scripted input), so the player's movement reads one stick whatever the device. At rest
// it makes way for a control that the settings may put on its side of the screen.
#include <cstdint>
#include <optional>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/UiElement.hpp"

namespace game {

class OnScreenJoystick : public engine::Component, public engine::PointerTarget {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;
    void OnActiveChanged(bool active) override;

    // The stick's axes, each in [−1, 1]; up is positive.
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    engine::Vec2 Axes() const;
    bool held() const { return finger_.has_value(); }

    bool WantsPointer(engine::Vec2 point, const engine::Canvas& canvas) const override;
    void PointerDown(std::int64_t pointer, engine::Vec2 point,
                     const engine::Canvas& canvas) override;
    void PointerMove(std::int64_t pointer, engine::Vec2 point,
                     const engine::Canvas& canvas) override;
    void PointerUp(std::int64_t pointer, engine::Vec2 point, const engine::Canvas& canvas) override;

  private:
    engine::UiElement::Rect AreaRect(const engine::Canvas& canvas) const;
    engine::Vec2 OwnCenter(const engine::Canvas& canvas) const;
    // Canvas units per unit of the stick's own: its drawn size over its authored size, which
    // the settings' controls size changes.
    float DrawnScale(const engine::Canvas& canvas) const;
    // Offset of the knob from the stick's centre, in its own units → axes, dead zone applied.
    engine::Vec2 AxesFromOffset(engine::Vec2 offset) const;
    void PlaceStick(engine::Vec2 localCenter, engine::Vec2 knobOffset);
    // The stick at rest, with the knob `knobOffset` from the base's centre.
    void PlaceAtRest(engine::Vec2 knobOffset);
    // How far along x the stick rests from its own place: beside a control sharing its side.
    float RestShift() const;
    void Release();

    // Knob travel from the centre for full deflection, in the stick's own units: canvas
    // units at its authored size, growing and shrinking with it.
    float radius = 75.0f;
    // Part of the travel that still reads as 0.
    float deadZone = 0.18f;
    engine::ObjectRef base;
    engine::ObjectRef knob;
    // The screen area a thumb may land in; the stick's parent when not given.
    engine::ObjectRef area;
    // A control that may share the stick's side (the jump button there): while it shows,
    // the stick rests `sharedShift` canvas units along x from its own place, clear of it.
    engine::ObjectRef sharesSideWith;
    float sharedShift = 0.0f;

    bool usable_ = false;
    engine::Vec3 baseRest_;
    engine::Vec3 knobRest_;
    std::optional<std::int64_t> finger_;
    engine::Vec2 centre_;  // where the thumb landed from this object's centre, in its own units
    engine::Vec2 touchAxes_;
};

}  // namespace game
