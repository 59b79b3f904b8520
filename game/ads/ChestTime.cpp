#include "game/ads/ChestTime.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/WallClock.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace game::chest {

namespace {
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
}  // namespace

// The first tick of year 1 stands for "never opened", so no opening is stamped with it.
std::uint64_t Now(const engine::WallClock& clock) {
    return std::max<std::uint64_t>(kNeverOpened + 1,
                                   static_cast<std::uint64_t>(clock.LocalTicks()));
}

std::uint64_t ReadStamp(const engine::PreferenceStore& store, const std::string& key) {
    const std::string text = store.GetString(key);
    std::uint64_t stamp = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, stamp);
    // Trailing characters or a number too large for 64 bits also give 0, which reads as a wait
    // long over.
    return error == std::errc() && at == end ? stamp : 0;
}

void WriteStamp(engine::PreferenceStore& store, const std::string& key, std::uint64_t stamp) {
    store.SetString(key, std::to_string(stamp));
    static_cast<void>(store.Save());  // a failed save is warned of and shown on screen
}

float SecondsLeft(float msToWait, std::uint64_t stamp, std::uint64_t now) {
    if (stamp == kNeverOpened) return -1.0f;
    const std::uint64_t elapsedMs = (now - stamp) / kTicksPerMillisecond;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

std::string CountdownText(float secondsLeft) {
    // Rounding comes before the split, so 59.6 gives "1m 0s" and not "0m 60s".
    const long whole = std::lround(secondsLeft);
    return std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s";
}

}  // namespace game::chest
