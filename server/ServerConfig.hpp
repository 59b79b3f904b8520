#pragma once
// What the server accepts, read from the game's own services configuration
// (assets/config/services.json): the platform identifiers of the achievements, and of each
// leaderboard with the range its scores may take.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace services {

struct ScoreRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    bool Contains(std::int64_t score) const { return score >= lowest && score <= highest; }
};

struct ServerConfig {
    std::set<std::string> achievements;
    std::map<std::string, ScoreRange> leaderboards;

    bool HasAchievement(const std::string& id) const { return achievements.contains(id); }
    const ScoreRange* Leaderboard(const std::string& id) const;

    // Throws std::runtime_error naming the file and the key that is wrong.
    static ServerConfig FromFile(const std::filesystem::path& file);
    static ServerConfig FromText(const std::string& text, const std::string& where);
};

}  // namespace services
