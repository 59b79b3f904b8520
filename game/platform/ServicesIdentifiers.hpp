#pragma once
// The game-services provider's identifiers for this game: one per achievement and one for
// the level leaderboard, by internal name, read from the services configuration file
// (assets/config/services.json).
#include <filesystem>
#include <map>
#include <string>

namespace engine {
class Log;
}

namespace game {

struct ServicesIdentifiers {
    std::map<std::string, std::string> achievements;  // by internal name ("Level5")
    std::string levelLeaderboard;
    // The online server a build ships with ("url"); "" keeps the game on this device.
    std::string url;

    // "" for an achievement with no usable identifier.
    std::string AchievementId(const std::string& name) const;

    // A file that cannot be read, or a missing or malformed identifier or address, is a
    // warning naming the file and the key; that value stays empty, so it is not used.
    static ServicesIdentifiers FromFile(const std::filesystem::path& file, engine::Log& log);
};

}  // namespace game
