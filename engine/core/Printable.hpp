#pragma once
// Text from files and command lines, made safe to print in one log line: control bytes and
// bytes that are not UTF-8 are shown as \xNN, and a long text is cut with "...".
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when there is none
// (the same rules JSON parsers apply: no overlong forms, surrogates or values past U+10FFFF).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);
bool IsValidUtf8(std::string_view text);

// Stands in for each byte that is not UTF-8 (U+FFFD), so that the rest of a file parses.
inline constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";
// Replaces every byte that does not begin well-formed UTF-8 with U+FFFD; returns how many.
std::size_t ReplaceInvalidUtf8(std::string& text);

// At most about `maxLength` characters of `text`, escaped as above.
std::string Printable(std::string_view text, std::size_t maxLength = 60);

}  // namespace engine
