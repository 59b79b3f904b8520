#pragma once
// The game without a window or a sound device, as `leapling --headless` runs it and as the
// scenario tests and benchmarks drive it: silent recorders for sound and links, a wall clock
// that starts at a fixed time and moves on with the frames, and scripted input. The same
// settings and script always give the same run.
#include <cstdint>

#include "app/GameSession.hpp"
#include "app/ScriptedInput.hpp"
#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/device/RecordingPlatform.hpp"

namespace app {

class HeadlessGame {
  public:
    // 2026-01-01 12:00 local time, in clock ticks.
    static constexpr std::int64_t kClockStart =
        (739616LL * 86400 + 12 * 3600) * engine::WallClock::kTicksPerSecond;

    // The wall clock starts at `clockStart` (clock ticks of local time).
    HeadlessGame(const SessionSettings& settings, engine::Log& log,
                 std::int64_t clockStart = kClockStart);

    // Loads the first scene; false when it cannot be loaded (the error is logged).
    bool Start(int sceneNumber) { return session_.Start(sceneNumber); }
    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    // One frame: the script's actions that are due, the game's frame, then the clock.
    void Frame(float seconds);

    GameSession& session() { return session_; }
    const GameSession& session() const { return session_; }
    engine::RecordingAudio& audio() { return audio_; }
    engine::RecordingPlatform& platform() { return platform_; }

  private:
    engine::RecordingAudio audio_;
    engine::RecordingPlatform platform_;
    engine::ManualWallClock clock_;
    GameSession session_;
    ScriptedInput script_;
};

}  // namespace app
