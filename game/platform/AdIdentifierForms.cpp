/*
 * Checks the two identifier forms with one shared routine that differs only in the separator; it
 * judges the form, not whether the identifier exists.
 */
#include "game/platform/AdIdentifierForms.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kPrefix = "ca-app-pub-";

bool AllDigits(std::string_view text) {
    // all_of accepts an empty range, so the empty test is what turns down "ca-app-pub-~1".
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "ca-app-pub-" digits, the separator, digits.
bool HasForm(const std::string& text, char separator) {
    const std::string_view view(text);
    if (!view.starts_with(kPrefix)) return false;
    const std::string_view rest = view.substr(kPrefix.size());
    // Splits at the first separator; a second one lands in the right part and fails the digit
    // test.
    const auto at = rest.find(separator);
    if (at == std::string_view::npos) return false;
    return AllDigits(rest.substr(0, at)) && AllDigits(rest.substr(at + 1));
}

}  // namespace

bool IsAdApplicationId(const std::string& text) {
    return HasForm(text, '~');
}
bool IsAdUnitId(const std::string& text) {
    return HasForm(text, '/');
}

}  // namespace game
