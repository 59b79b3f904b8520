/*
 * Computes where a user-interface object lies on the canvas, from its scene position, size and
 * scale. `CanvasRect` is the entry point: it sizes the object and asks `Center` for the middle,
 * which climbs through parents until it reaches an element whose parent has no `UiElement`. Only
 * that topmost element's anchor affects the position.
 */
#include "engine/ui/UiElement.hpp"

#include <cmath>
#include <map>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

namespace {
const std::map<std::string, Vec2>& Anchors() {
    // Anchor points are fractions of the canvas, with y growing downwards. "stretch" shares the
    // centre's point for cases where `CanvasRect` does not stretch.
    static const std::map<std::string, Vec2> anchors = {
        {"top-left", {0, 0}},      {"top", {0.5f, 0}},       {"top-right", {1, 0}},
        {"left", {0, 0.5f}},       {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 1}},   {"bottom", {0.5f, 1}},    {"bottom-right", {1, 1}},
        {"stretch", {0.5f, 0.5f}},
    };
    return anchors;
}
// The product of the scales of this object and its user-interface ancestors.
Vec2 AccumulatedScale(const SceneObject& object) {
    Vec2 scale{1, 1};
    for (const SceneObject* o = &object; o && o->GetComponent<UiElement>(); o = o->parent()) {
        // Absolute values keep a mirrored object, with a negative scale, from getting a negative
        // size.
        scale = {scale.x * std::abs(o->localScale().x), scale.y * std::abs(o->localScale().y)};
    }
    return scale;
}

}  // namespace

void UiElement::Describe(Schema& schema) {
    schema.Field("anchor", anchor_);
    schema.Field("touchControl", touchControl_);
}

std::string UiElement::CheckFields() const {
    return Anchors().count(anchor_) ? "" : "unknown anchor '" + anchor_ + "'";
}

Vec2 UiElement::AnchorPoint() const {
    // `at` throws for an unknown name, so `CheckFields` must have accepted the anchor first.
    return Anchors().at(anchor_);
}

Vec2 UiElement::Center(const Canvas& canvas) const {
    const SceneObject* parent = object().parent();
    const UiElement* parentElement = parent ? parent->GetComponent<UiElement>() : nullptr;
    const Vec2 local = object().localPosition().xy();
    if (parentElement) {
        // The offset is scaled by the parent and its ancestors, not by this object's own scale.
        const Vec2 scale = AccumulatedScale(*parent);
        return parentElement->Center(canvas) + Vec2{local.x * scale.x, local.y * scale.y};
    }
    const Vec2 anchor = AnchorPoint();
    const Vec2 referencePoint{anchor.x * Canvas::kReferenceWidth,
                              anchor.y * Canvas::kReferenceHeight};
    const Vec2 screenPoint{anchor.x * canvas.size.x, anchor.y * canvas.size.y};
    // For "top-right" at (1200, 40) on a canvas 1600 wide, the result is (1600, 0) + (-80, 40) =
    // (1520, 40), still 80 from the right edge.
    return screenPoint + (local - referencePoint);
}

UiElement::Rect UiElement::CanvasRect(const Canvas& canvas) const {
    const Vec2 scale = AccumulatedScale(object());
    const Vec2 size{object().size().x * scale.x, object().size().y * scale.y};
    if (anchor_ == "stretch" && !object().parent()) {
        // Keep the margins the reference layout gave on every side.
        const Vec2 at = object().localPosition().xy();
        const float left = at.x - size.x * 0.5f;
        const float top = at.y - size.y * 0.5f;
        const float right = Canvas::kReferenceWidth - (at.x + size.x * 0.5f);
        const float bottom = Canvas::kReferenceHeight - (at.y + size.y * 0.5f);
        // A 1200×640 panel centred at (640, 360) has margins of 40, so a canvas 1600 wide makes it
        // 1520×640.
        return {left, top, canvas.size.x - left - right, canvas.size.y - top - bottom};
    }
    const Vec2 center = Center(canvas);
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace engine
