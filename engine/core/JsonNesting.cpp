/*
 * Parses JSON with a callback that nlohmann calls as it meets keys, objects and arrays. The
 * callback tracks member names in `path`, and at the limit it hands them to `cut` and drops the
 * container while the parse goes on.
 */
#include "engine/core/JsonNesting.hpp"

namespace engine {

nlohmann::json ParseWithNestingLimit(const std::string& text, int limit,
                                     const std::function<void(const JsonPath&)>& cut) {
    using Event = nlohmann::json::parse_event_t;
    JsonPath path;
    // `depth` counts the arrays and objects around the event's value.
    auto watch = [&](int depth, Event event, nlohmann::json& parsed) {
        const auto level = static_cast<std::size_t>(depth);
        switch (event) {
            case Event::key:
                // Arrays raise the depth without adding a name, so std::min keeps resize from
                // padding the path with empty ones.
                path.resize(std::min(path.size(), level - 1));
                path.push_back(parsed.get<std::string>());
                return true;
            case Event::object_end:
                path.resize(std::min(path.size(), level));
                return true;
            case Event::object_start:
            case Event::array_start:
                // With a limit of 2, containers at depths 0 and 1 stay and one at depth 2 goes.
                if (depth < limit) return true;
                cut(path);
                return false;
            default:
                return true;
        }
    };
    return nlohmann::json::parse(text, watch);
}

}  // namespace engine
