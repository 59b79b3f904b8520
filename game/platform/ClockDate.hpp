#pragma once
// Dates of the engine's wall-clock ticks (local time since 0001-01-01), as the game-services
// file and the achievements panel write them.
#include <cstdint>
#include <string>

namespace game {

// The last tick of 9999-12-31. Dates are those of the years 1 to 9999; a time outside them
// shows as the nearer end.
inline constexpr std::int64_t kLastClockTick = 3'155'378'975'999'999'999;

// "2026-01-01 12:00:05"
std::string ClockDateTime(std::int64_t ticks);
// "1 Jan 2026"
std::string ClockDay(std::int64_t ticks);

}  // namespace game
