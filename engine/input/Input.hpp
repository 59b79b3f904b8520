#pragma once
// What the player does this frame, from any device: pointer presses (fingers and the
// mouse) for the user interface, and a virtual controller — a stick and a jump action —
// fed by the keyboard, a gamepad or scripted input.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/TouchFade.hpp"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    std::int64_t pointer;  // a finger's id, or kMousePointer
    Vec2 screen;           // pixels from the window's top-left corner
};

class Input {
  public:
    static constexpr std::int64_t kMousePointer = -1;

    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // Pointers: queued as they happen, taken once per frame by the interface.
    void Push(PointerEvent event);
    std::vector<PointerEvent> TakePointerEvents();

    // The controller's stick: keyboard and gamepad add up, each axis clamped to [−1, 1].
    void SetKeyAxes(Vec2 axes) { keyAxes_ = axes; }
    void SetPadAxes(Vec2 axes) { padAxes_ = axes; }
    void SetScriptAxes(Vec2 axes) { scriptAxes_ = axes; }
    Vec2 ControllerAxes() const;

    // The jump action: a press this frame (Space, a gamepad's A, a scripted jump).
    void PressJump();
    bool TakeJumpPress();

    // The pause action (Esc, P, a gamepad's Start): a press this frame. And the game's
    // window or app losing the player's attention, which asks a level to pause.
    void PressPause() { pausePressed_ = true; }
    bool TakePausePress();
    void NoteFocusLost() { focusLost_ = true; }
    bool TakeFocusLost();

    // Taps on buttons by their object's name (scripted input).
    void Tap(const std::string& objectName) { taps_.push_back(objectName); }
    std::vector<std::string> TakeTaps();

    // The touch controls show while the last device used was a touch screen, fading out
    // and in as the player changes devices; the engine moves the fade on every frame.
    bool touchControlsShown() const { return touchShown_; }
    void NoteTouch() { touchShown_ = true; }
    void NoteKeysOrPad() { touchShown_ = false; }
    void AdvanceTouchFade(float seconds) { touchFade_.Advance(seconds, touchShown_); }
    float touchControlsOpacity() const { return touchFade_.opacity(); }

  private:
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::vector<PointerEvent> pointers_;
    Vec2 keyAxes_;
    Vec2 padAxes_;
    Vec2 scriptAxes_;
    bool jumpPressed_ = false;
    bool pausePressed_ = false;
    bool focusLost_ = false;
    std::vector<std::string> taps_;
    bool touchShown_ = true;
    TouchFade touchFade_;
};

}  // namespace engine
