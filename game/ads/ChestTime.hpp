#pragma once
// The time of a reward chest: stamps are clock ticks of the local wall clock (100 ns since
// 0001-01-01), kept in the store as decimal text, and a chest's wait in milliseconds runs
// from its stamp. A stamp later than now (the clock was set back) makes the difference wrap
// round, so such a chest is ready at once.
#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
class WallClock;
}  // namespace engine

namespace game::chest {

// The stamp of a chest never opened: it is ready, whatever the clock says.
inline constexpr std::uint64_t kNeverOpened = 0;

// The clock's ticks now, as a stamp (never kNeverOpened).
std::uint64_t Now(const engine::WallClock& clock);
// What is stored under `key`; 0 (never opened) when it is missing or not a plain
// unsigned decimal number.
std::uint64_t ReadStamp(const engine::PreferenceStore& store, const std::string& key);
// Writes the stamp under `key` and saves.
void WriteStamp(engine::PreferenceStore& store, const std::string& key, std::uint64_t stamp);
// Seconds of the wait still to go; the chest is ready when this is below 0, as a chest
// never opened always is.
float SecondsLeft(float msToWait, std::uint64_t stamp, std::uint64_t now);
inline bool IsReady(float secondsLeft) {
    return secondsLeft < 0.0f;
}
// "1m 5s": the seconds left rounded to a whole number, then split into minutes and seconds.
std::string CountdownText(float secondsLeft);

}  // namespace game::chest
