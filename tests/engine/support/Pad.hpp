#pragma once
// A test control that takes fingers like an on-screen joystick: it notes every pointer
// event it gets, so tests can see that a finger sliding off it stays with it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/UiElement.hpp"

namespace test {

class Pad : public engine::Component, public engine::PointerTarget {
  public:
    bool WantsPointer(engine::Vec2 point, const engine::Canvas& canvas) const override {
        const auto* element = object().GetComponent<engine::UiElement>();
        return element && element->CanvasRect(canvas).Contains(point);
    }
    void PointerDown(std::int64_t pointer, engine::Vec2 point, const engine::Canvas&) override {
        Note("down", pointer, point);
    }
    void PointerMove(std::int64_t pointer, engine::Vec2 point, const engine::Canvas&) override {
        Note("move", pointer, point);
    }
    void PointerUp(std::int64_t pointer, engine::Vec2 point, const engine::Canvas&) override {
        Note("up", pointer, point);
    }

    std::vector<std::string> events;

  private:
    void Note(const char* kind, std::int64_t pointer, engine::Vec2 point) {
        events.push_back(std::string(kind) + " " + std::to_string(pointer) + " " +
                         std::to_string(static_cast<int>(point.x)) + "," +
                         std::to_string(static_cast<int>(point.y)));
    }
};

}  // namespace test
