#pragma once
// How much of the touch controls shows: all of them while a touch screen was the last
// device used; once a keyboard or a gamepad takes over they fade out over kOutSeconds,
// and the next touch brings them back over kInSeconds, quick enough to meet the thumb.
namespace engine {

class TouchFade {
  public:
    static constexpr float kOutSeconds = 0.4f;
    static constexpr float kInSeconds = 0.15f;

    // One frame of `seconds`, towards shown or hidden.
    void Advance(float seconds, bool touchInUse);
    // 1 fully shown, 0 gone.
    float opacity() const { return opacity_; }

  private:
    float opacity_ = 1.0f;
};

}  // namespace engine
