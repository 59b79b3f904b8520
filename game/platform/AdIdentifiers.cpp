#include "game/platform/AdIdentifiers.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Printable.hpp"
#include "game/platform/AdIdentifierForms.hpp"

namespace game {

namespace {

// The file is one flat object; a deeper one is not ours.
constexpr int kMaxConfigNesting = 8;

struct Entry {
    const char* key;
    std::string AdIdentifiers::*field;
    bool application;
    const char* kind;  // what stops loading when it is bad
};

constexpr Entry kEntries[] = {
    {"application", &AdIdentifiers::application, true, "no ads"},
    {"interstitial", &AdIdentifiers::interstitial, false, "no interstitial ads"},
    {"restartInterstitial", &AdIdentifiers::restartInterstitial, false,
     "no interstitial ads at a level's restart"},
    {"banner", &AdIdentifiers::banner, false, "no banner ads"},
    {"rewarded", &AdIdentifiers::rewarded, false, "no rewarded ads"},
};

// "" when the value is a good identifier, else what is wrong with it.
std::string Problem(const nlohmann::json& config, const Entry& entry) {
    if (!config.contains(entry.key)) return "is missing";
    const nlohmann::json& value = config[entry.key];
    if (!value.is_string()) return "is not a text";
    const std::string text = value.get<std::string>();
    if (entry.application && !IsAdApplicationId(text)) {
        return "is '" + engine::Printable(text) +
               "', not an application identifier (ca-app-pub-<digits>~<digits>)";
    }
    if (!entry.application && !IsAdUnitId(text)) {
        return "is '" + engine::Printable(text) +
               "', not an ad unit identifier (ca-app-pub-<digits>/<digits>)";
    }
    return "";
}

std::optional<nlohmann::json> ReadConfig(const std::filesystem::path& file, engine::Log& log) {
    std::string problem;
    auto config = engine::ReadJsonFile(file, kMaxConfigNesting, problem);
    if (config && !config->is_object()) problem = "not a JSON object of identifiers";
    if (!problem.empty()) {
        log.Warning(file.generic_string() + ": " + problem + "; no ads will load");
        return std::nullopt;
    }
    return config;
}

}  // namespace

AdIdentifiers AdIdentifiers::FromFile(const std::filesystem::path& file, engine::Log& log) {
    AdIdentifiers ids;
    const auto config = ReadConfig(file, log);
    if (!config) return ids;
    for (const Entry& entry : kEntries) {
        if (std::string problem = Problem(*config, entry); !problem.empty()) {
            log.Warning(file.generic_string() + ": \"" + entry.key + "\" " + problem + "; " +
                        entry.kind + " will load");
            continue;
        }
        ids.*entry.field = (*config)[entry.key].get<std::string>();
    }
    return ids;
}

}  // namespace game
