#pragma once
// How long the window loop waits after a frame. Frames never come faster than the display
// refreshes, whatever the renderer claims about vsync (SDL's software renderer claims it
// and presents at once); a frame that presenting already held back waits no more. A screen
// where nothing moves and no one touches anything is drawn at a reduced rate, on the
// desktop and in a browser alike (where the frames it skips are never drawn).
namespace app {

class FramePacer {
  public:
    static constexpr double kDefaultRefreshHz = 60.0;
    static constexpr double kRestingHz = 30.0;
    // Quiet this long (no input, nothing moving) before the reduced rate starts.
    static constexpr double kSecondsBeforeResting = 2.0;

    // `refreshHz` is the display's rate; 0 or less when unknown.
    explicit FramePacer(double refreshHz);

    // Notes one frame: its length, and whether anything asked for full speed (input, a
    // moving body).
    void NoteFrame(double frameSeconds, bool busy);
    // The time to wait after a frame that took `workSeconds` (drawing and presenting
    // included) before the next one starts.
    double SecondsToWait(double workSeconds) const;
    // For a loop that the display calls every refresh (a browser's): whether a frame is due
    // `sinceLastFrame` seconds after the last one began. Within half a display period of
    // its time counts as due, so that resting keeps every other call of a 60 Hz display.
    bool Due(double sinceLastFrame) const;
    bool resting() const { return quietSeconds_ >= kSecondsBeforeResting; }
    double periodSeconds() const { return resting() ? 1.0 / kRestingHz : period_; }

  private:
    double period_;
    double quietSeconds_ = 0.0;
};

}  // namespace app
