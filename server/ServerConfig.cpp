#include "server/ServerConfig.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace services {

namespace {

using json = nlohmann::json;

const json& Section(const json& config, const char* name, const std::string& where) {
    if (!config.contains(name) || !config[name].is_object()) {
        throw std::runtime_error(where + ": \"" + name + "\" is missing or not an object");
    }
    return config[name];
}

std::string Identifier(const json& value, const std::string& key, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw std::runtime_error(where + ": \"" + key + "\" is not an identifier");
    }
    return value.get<std::string>();
}

ScoreRange Range(const json& ranges, const std::string& name, const std::string& where) {
    const std::string key = "scoreRanges." + name;
    if (!ranges.contains(name) || !ranges[name].is_object()) {
        throw std::runtime_error(where + ": \"" + key + "\" is missing or not an object");
    }
    const json& range = ranges[name];
    for (const char* bound : {"lowest", "highest"}) {
        if (!range.contains(bound) || !range[bound].is_number_integer()) {
            throw std::runtime_error(where + ": \"" + key + "." + bound +
                                     "\" is missing or not a whole number");
        }
    }
    const ScoreRange result{range["lowest"].get<std::int64_t>(),
                            range["highest"].get<std::int64_t>()};
    if (result.lowest > result.highest) {
        throw std::runtime_error(where + ": \"" + key + "\" has lowest above highest");
    }
    return result;
}

}  // namespace

const ScoreRange* ServerConfig::Leaderboard(const std::string& id) const {
    const auto found = leaderboards.find(id);
    return found != leaderboards.end() ? &found->second : nullptr;
}

ServerConfig ServerConfig::FromText(const std::string& text, const std::string& where) {
    const json config = json::parse(text, nullptr, false);
    if (!config.is_object()) throw std::runtime_error(where + ": not a JSON object");
    ServerConfig result;
    for (const auto& [name, id] : Section(config, "achievements", where).items()) {
        result.achievements.insert(Identifier(id, "achievements." + name, where));
    }
    const json& ranges = Section(config, "scoreRanges", where);
    for (const auto& [name, id] : Section(config, "leaderboards", where).items()) {
        result.leaderboards[Identifier(id, "leaderboards." + name, where)] =
            Range(ranges, name, where);
    }
    return result;
}

ServerConfig ServerConfig::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

}  // namespace services
