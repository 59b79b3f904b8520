/*
 * Keeps input until the frame asks for it. Each Take method returns what is pending and resets it
 * in one step, so several jump presses before a take count as one, while axes hold until they are
 * set again.
 */
#include "engine/input/Input.hpp"

#include <utility>

namespace engine {

void Input::Push(PointerEvent event) {
    pointers_.push_back(event);
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    return std::exchange(pointers_, {});
}

Vec2 Input::ControllerAxes() const {
    // Opposite directions cancel out; 1 and 0.5 the same way add to 1.5 and clamp to 1.
    const Vec2 sum = keyAxes_ + padAxes_ + scriptAxes_;
    return {Clamp(sum.x, -1.0f, 1.0f), Clamp(sum.y, -1.0f, 1.0f)};
}

void Input::PressJump() {
    jumpPressed_ = true;
}

bool Input::TakeJumpPress() {
    return std::exchange(jumpPressed_, false);
}

bool Input::TakePausePress() {
    return std::exchange(pausePressed_, false);
}

bool Input::TakeFocusLost() {
    return std::exchange(focusLost_, false);
}

std::vector<std::string> Input::TakeTaps() {
    return std::exchange(taps_, {});
}

}  // namespace engine
