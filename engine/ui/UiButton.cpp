/*
 * Implements a button as a small press state plus a handler looked up by name. `PointerDown`
 * records the pointer and sets `pressed_`, moves update it, and `PointerUp` clicks if it is still
 * set. Each click resolves the receiver afresh from `onClick_`, so no component pointer is kept
 * between clicks.
 */
#include "engine/ui/UiButton.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiElement.hpp"

namespace engine {

void UiButton::Describe(Schema& schema) {
    schema.Field("onClick", onClick_);
    schema.Field("target", target_, Need::Optional);
    schema.Field("interactable", interactable_);
    schema.Field("image", image_);
    schema.Field("pressedImage", pressedImage_);
    schema.Field("disabledImage", disabledImage_);
    schema.Field("hitPadding", hitPadding_);
    schema.Field("pressOnDown", pressOnDown_);
    schema.Field("shortcut", shortcut_);
}

Component* UiButton::Receiver() const {
    const auto dot = onClick_.find('.');
    if (dot == std::string::npos) return nullptr;
    const SceneObject* target = target_ ? target_.get() : &object();
    return target ? target->GetComponentByName(onClick_.substr(0, dot)) : nullptr;
}

std::string UiButton::CheckFields() const {
    // An empty `onClick` is accepted: `Receiver` then finds no dot and `Click` returns false.
    if (onClick_.empty()) return "";
    const auto dot = onClick_.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == onClick_.size()) {
        return "onClick must read Component.Handler, not '" + onClick_ + "'";
    }
    // A template's button is checked against its receiver once a copy is made.
    if (!hasObject()) return "";
    Component* receiver = Receiver();
    const std::string handler = onClick_.substr(dot + 1);
    if (!receiver) return "onClick: the target has no component " + onClick_.substr(0, dot);
    if (!receiver->HasHandler(handler))
        return "onClick: " + receiver->typeName() + " has no handler " + handler;
    return "";
}

bool UiButton::Click() {
    if (!interactable_ || !object().activeInHierarchy()) return false;
    Component* receiver = Receiver();
    // A receiver is found only if `onClick_` has a dot, so the search here succeeds: "Door.Open"
    // passes "Open".
    return receiver && receiver->Call(onClick_.substr(onClick_.find('.') + 1));
}

void UiButton::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Clearing the press keeps a finger already down from clicking when lifted.
    if (!interactable) pressed_ = false;
}

void UiButton::OnActiveChanged(bool active) {
    if (!active) pressed_ = false;
}

bool UiButton::Inside(Vec2 point, const Canvas& canvas) const {
    const auto* element = object().GetComponent<UiElement>();
    // Without a `UiElement` there is no rectangle, so no point is inside. With a padding of 12, a
    // button spanning x 200 to 300 accepts 188 to 312.
    return element && element->CanvasRect(canvas).Contains(point, hitPadding_);
}

bool UiButton::WantsPointer(Vec2 point, const Canvas& canvas) const {
    // `interactable_` is not consulted, so a disabled button still takes the press and shields
    // whatever lies beneath it.
    return object().activeInHierarchy() && Inside(point, canvas);
}

void UiButton::PointerDown(std::int64_t pointer, Vec2, const Canvas&) {
    if (!interactable_) return;
    pressed_ = true;
    pointer_ = pointer;
    if (pressOnDown_) Click();
}

void UiButton::PointerMove(std::int64_t pointer, Vec2 point, const Canvas& canvas) {
    // Sliding off releases the look and sliding back restores it, while a button that acts on
    // press stays pressed until lifted.
    if (pointer == pointer_ && interactable_ && !pressOnDown_) pressed_ = Inside(point, canvas);
}

void UiButton::PointerUp(std::int64_t pointer, Vec2 point, const Canvas& canvas) {
    if (pointer != pointer_) return;
    const bool wasPressed = pressed_;
    // Cleared before the click, so the handler already sees the button released.
    pressed_ = false;
    if (wasPressed && !pressOnDown_ && Inside(point, canvas)) Click();
}

}  // namespace engine
