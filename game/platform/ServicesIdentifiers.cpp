#include "game/platform/ServicesIdentifiers.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Printable.hpp"
#include "game/platform/ServicesIdentifierForm.hpp"
#include "game/state/Achievements.hpp"

namespace game {

namespace {

using json = nlohmann::json;

// The file is an object of two flat objects; a deeper one is not ours.
constexpr int kMaxConfigNesting = 8;

std::string Quoted(const std::string& text) {
    std::string quoted(1, '"');
    quoted.append(engine::Printable(text)).push_back('"');
    return quoted;
}

// "" when `section`.`key` is a good identifier, else what is wrong with it.
std::string Problem(const json& config, const char* section, const std::string& key) {
    if (!config.contains(section) || !config[section].is_object()) {
        return Quoted(section) + " is missing or not an object";
    }
    const json& group = config[section];
    const std::string where = Quoted(std::string(section) + "." + key) + " ";
    if (!group.contains(key)) return where + "is missing";
    if (!group[key].is_string()) return where + "is not a text";
    const std::string text = group[key].get<std::string>();
    if (!IsServicesId(text)) {
        return where + "is '" + engine::Printable(text) +
               "', not a game-services identifier (CgkI<8 to 40 letters>)";
    }
    return "";
}

// The identifier, or "" after a warning.
std::string Read(const json& config, const std::filesystem::path& file, const char* section,
                 const std::string& key, engine::Log& log) {
    if (std::string problem = Problem(config, section, key); !problem.empty()) {
        log.Warning(file.generic_string() + ": " + problem + "; it is not reported");
        return "";
    }
    return config[section][key].get<std::string>();
}

// The server's address; none (missing or "") is no server.
std::string ReadUrl(const json& config, const std::filesystem::path& file, engine::Log& log) {
    const json url = config.value("url", json(""));
    if (url.is_string() && (url.get<std::string>().empty() || IsServicesUrl(url))) {
        return url.get<std::string>();
    }
    log.Warning(file.generic_string() + ": " + Quoted("url") + " is " + url.dump() +
                ", not an http:// or https:// address of a server; the game stays offline");
    return "";
}

}  // namespace

std::string ServicesIdentifiers::AchievementId(const std::string& name) const {
    const auto found = achievements.find(name);
    return found != achievements.end() ? found->second : "";
}

ServicesIdentifiers ServicesIdentifiers::FromFile(const std::filesystem::path& file,
                                                  engine::Log& log) {
    ServicesIdentifiers ids;
    std::string problem;
    const auto read = engine::ReadJsonFile(file, kMaxConfigNesting, problem);
    if (read && !read->is_object()) problem = "not a JSON object of identifiers";
    if (!problem.empty()) {
        log.Warning(file.generic_string() + ": " + problem +
                    "; no achievements or scores are reported");
        return ids;
    }
    const json& config = *read;
    for (const Achievement& achievement : Achievements()) {
        ids.achievements[achievement.name] =
            Read(config, file, "achievements", achievement.name, log);
    }
    ids.levelLeaderboard = Read(config, file, "leaderboards", kLevelLeaderboard, log);
    ids.url = ReadUrl(config, file, log);
    return ids;
}

}  // namespace game
