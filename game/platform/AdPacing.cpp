#include "game/platform/AdPacing.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.hpp"

namespace game {

namespace {

// A day of play is far beyond any sensible pause between ads.
constexpr double kLongestSeconds = 86400.0;
constexpr int kMostFinalDeaths = 1000;

struct Entry {
    const char* key;
    double AdPacing::*seconds;  // null for the count of final deaths
};

constexpr Entry kEntries[] = {
    {"firstAdAfterSeconds", &AdPacing::firstAdAfterSeconds},
    {"secondsBetweenAds", &AdPacing::secondsBetweenAds},
    {"finalDeathsPerRestartAd", nullptr},
};

// "" when the value fits the entry, else what is wrong with it.
std::string Problem(const nlohmann::json& value, const Entry& entry) {
    if (!value.is_number()) return "is not a number";
    const double number = value.get<double>();
    if (entry.seconds) {
        if (!std::isfinite(number) || number < 0 || number > kLongestSeconds) {
            return "needs seconds from 0 to " + std::to_string(static_cast<int>(kLongestSeconds));
        }
        return "";
    }
    if (!value.is_number_integer() || number < 1 || number > kMostFinalDeaths) {
        return "needs a whole number from 1 to " + std::to_string(kMostFinalDeaths);
    }
    return "";
}

void Take(AdPacing& pacing, const nlohmann::json& value, const Entry& entry) {
    if (entry.seconds) {
        pacing.*entry.seconds = value.get<double>();
    } else {
        pacing.finalDeathsPerRestartAd = value.get<int>();
    }
}

}  // namespace

AdPacing AdPacing::FromFile(const std::filesystem::path& file, engine::Log& log) {
    AdPacing pacing;
    const std::string name = file.generic_string();
    std::ifstream in(file);
    const nlohmann::json config = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!config.is_object() || !config.contains("pacing") || !config["pacing"].is_object()) {
        log.Warning(name + ": no \"pacing\" object; full-screen ads keep the usual pacing");
        return pacing;
    }
    const nlohmann::json& object = config["pacing"];
    for (const Entry& entry : kEntries) {
        if (!object.contains(entry.key)) {
            log.Warning(name + ": \"pacing\" has no \"" + entry.key +
                        "\"; it keeps its usual value");
            continue;
        }
        if (std::string problem = Problem(object[entry.key], entry); !problem.empty()) {
            log.Warning(name + ": \"pacing\" \"" + entry.key + "\" " + problem +
                        "; it keeps its usual value");
            continue;
        }
        Take(pacing, object[entry.key], entry);
    }
    return pacing;
}

}  // namespace game
