#pragma once
// Parsing JSON from outside with a bound on its nesting. nlohmann parses and frees any
// depth without recursion, but copying, comparing and printing a value recurse, so a file
// of a hundred thousand nested arrays would overflow the stack once used.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// The member names that lead to a value, outermost first (array elements add none).
using JsonPath = std::vector<std::string>;

// Parses `text` as nlohmann::json::parse does (and throws as it does), but leaves out every
// array or object that would open more than `limit` levels deep (the whole document is
// level 0) and tells `cut` the path of each.
nlohmann::json ParseWithNestingLimit(const std::string& text, int limit,
                                     const std::function<void(const JsonPath&)>& cut);

}  // namespace engine
