#pragma once
// A button: a tap (or a press, for controls that act at once) calls a handler given in
// the scene file as "Component.Handler" on the button's target object (itself unless
// another object is named). It shows a pressed state and greys out while not interactable.
#include <cstdint>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class UiButton : public Component, public PointerTarget {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;
    void OnActiveChanged(bool active) override;

    // Calls the handler when the button is shown and interactable; false otherwise.
    bool Click();
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool pressed() const { return pressed_; }
    const std::string& shortcut() const { return shortcut_; }

    const std::string& image() const { return image_.path; }
    const std::string& pressedImage() const { return pressedImage_.path; }
    const std::string& disabledImage() const { return disabledImage_.path; }

    bool WantsPointer(Vec2 point, const Canvas& canvas) const override;
    void PointerDown(std::int64_t pointer, Vec2 point, const Canvas& canvas) override;
    void PointerMove(std::int64_t pointer, Vec2 point, const Canvas& canvas) override;
    void PointerUp(std::int64_t pointer, Vec2 point, const Canvas& canvas) override;

  private:
    Component* Receiver() const;
    bool Inside(Vec2 point, const Canvas& canvas) const;

    std::string onClick_;
    ObjectRef target_;
    bool interactable_ = true;
    FilePath image_;
    FilePath pressedImage_;
    FilePath disabledImage_;
    float hitPadding_ = 12.0f;
    bool pressOnDown_ = false;
    std::string shortcut_;

    bool pressed_ = false;
    std::int64_t pointer_ = 0;
};

}  // namespace engine
