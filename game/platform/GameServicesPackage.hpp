#pragma once
// The game-services package as the game uses it: initialisation with automatic sign-in and
// its completion event, leaderboard scores and achievement unlocks, each named by its
// platform identifier; and what the player may look at: when an achievement was unlocked
// and the best score of a leaderboard. Our local package implements it on the desktop; a
// provider's package can take its place on a phone. Events are delivered on the main
// thread at the start of a frame, never from inside a call into the package.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.hpp"

namespace game {

struct InitializeOptions {
    bool cloudSave = false;
    bool autoSignIn = false;
    bool autoCloudLoad = false;

    bool operator==(const InitializeOptions&) const = default;
};

// A leaderboard's best score and when it was submitted, in the engine's wall-clock ticks.
struct ScoreRecord {
    std::int64_t score = 0;
    std::int64_t ticks = 0;
};

// One row of an online leaderboard.
struct LeaderboardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
};

// An online leaderboard as last read: its top rows and the player's own; `online` is false
// while it cannot be read (no server, or the server cannot be reached).
struct LeaderboardView {
    bool online = false;
    std::vector<LeaderboardRow> top;
    std::optional<LeaderboardRow> own;
};

class GameServicesPackage {
  public:
    using Handler = std::function<void()>;

    virtual ~GameServicesPackage() = default;

    // The handler stays subscribed while the handle lives.
    [[nodiscard]] virtual engine::Subscription SubscribeInitializationComplete(Handler handler) = 0;
    virtual void Initialize(const InitializeOptions& options) = 0;
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score) = 0;
    // A repeated unlock of an unlocked achievement changes nothing.
    virtual void UnlockAchievement(const std::string& achievementId) = 0;

    // When the achievement was first unlocked, in wall-clock ticks; none while locked.
    virtual std::optional<std::int64_t> UnlockedAt(const std::string& achievementId) const = 0;
    virtual std::optional<ScoreRecord> BestScore(const std::string& leaderboardId) const = 0;
    // The online leaderboard, kept fresh while it is asked for; a package without one is
    // always offline.
    virtual LeaderboardView OnlineLeaderboard(const std::string& /*leaderboardId*/) { return {}; }
};

}  // namespace game
