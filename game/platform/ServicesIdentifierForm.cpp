#include "game/platform/ServicesIdentifierForm.hpp"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string_view>

namespace game {

bool IsServicesId(const std::string& text) {
    constexpr std::string_view kPrefix = "CgkI";
    constexpr std::size_t kShortest = 8;
    constexpr std::size_t kLongest = 40;
    const std::string_view view(text);
    if (!view.starts_with(kPrefix)) return false;
    const std::string_view rest = view.substr(kPrefix.size());
    return rest.size() >= kShortest && rest.size() <= kLongest &&
           std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
               // The unsigned char parameter matters: std::isalnum is undefined for negative
               // values, which plain char can hold.
               return std::isalnum(c) != 0 || c == '_' || c == '-';
           });
}

bool IsServicesUrl(const std::string& text) {
    static const std::regex kForm(R"(https?://[A-Za-z0-9.-]{1,253}(:[0-9]{1,5})?/?)");
    return text.size() <= 300 && std::regex_match(text, kForm);
}

}  // namespace game
