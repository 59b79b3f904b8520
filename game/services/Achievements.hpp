#pragma once
// The game's seven achievements in the order the services component checks them, each with
// what earns it, the log line of its unlock request and what the player reads of it; and
// the one leaderboard, which holds the level reached.
#include <span>

namespace engine {
class PreferenceStore;
}

namespace game {

struct Achievement {
    const char* name;     // internal name, also its key in the services configuration
    int level;            // earned while `level` equals this; 0 for a purchase marker
    const char* marker;   // earned while this key holds 1; null for a level
    const char* logLine;  // written with each unlock request
    const char* title;    // what the player reads: "Reach level 5"
    const char* howToEarn;

    // `reachedLevel`: the run's current level.
    bool Holds(const engine::PreferenceStore& store, int reachedLevel) const;
};

std::span<const Achievement> Achievements();

inline constexpr const char* kLevelLeaderboard = "Level";

}  // namespace game
