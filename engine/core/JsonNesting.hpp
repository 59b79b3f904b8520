#pragma once
// Parsing JSON from outside with a bound on its nesting, in time linear in the text.
// nlohmann parses and frees any depth without recursion, but copying, comparing and
// printing a value recurse, so a file of a hundred thousand nested arrays would overflow
// the stack once used. The bound is kept while parsing (nlohmann's SAX events build the
// document), not by its parser callback, which scans an object's members each time one of
// them is left out and so grows with the square of the file.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The member names that lead to a value, outermost first (array elements add none).
using JsonPath = std::vector<std::string>;

// The document in `text`, leaving out every array or object that would open more than
// `limit` levels deep (the whole document is level 0) and telling `cut` the path of each.
// Nothing when `text` is not JSON; `error` then says why and where (nlohmann's message).
std::optional<nlohmann::json> ParseWithNestingLimit(std::string_view text, int limit,
                                                    const std::function<void(const JsonPath&)>& cut,
                                                    std::string& error);

}  // namespace engine
