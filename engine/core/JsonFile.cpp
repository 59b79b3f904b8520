#include "engine/core/JsonFile.hpp"

#include "engine/core/JsonNesting.hpp"
#include "engine/core/Printable.hpp"
#include "engine/core/RegularFile.hpp"

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, int maxNesting,
                                           std::string& problem) {
    std::string text;
    std::string reason;
    if (!ReadRegularFile(file, text, reason)) {
        problem = "cannot be opened (" + reason + ")";
        return std::nullopt;
    }
    bool tooDeep = false;
    auto parsed = ParseWithNestingLimit(
        text, maxNesting, [&tooDeep](const JsonPath&) { tooDeep = true; }, reason);
    if (!parsed) {
        problem = "not valid JSON (" + Printable(reason, 200) + ")";
    } else if (tooDeep) {
        problem = "nests deeper than " + std::to_string(maxNesting) + " levels";
        parsed.reset();
    }
    return parsed;
}

}  // namespace engine
