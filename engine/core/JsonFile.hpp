#pragma once
// A JSON file from outside the program, read with the bounds of a regular file (no FIFO, no
// device, no file past the size bound) and parsed with a bound on its nesting.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// The document, or nothing with `problem` saying what is wrong in words that follow the
// file's name: "cannot be opened (it is not a regular file)", "not valid JSON (…)",
// "nests deeper than 64 levels".
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, int maxNesting,
                                           std::string& problem);

}  // namespace engine
