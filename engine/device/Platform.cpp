#include "engine/device/Platform.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"

namespace engine {

bool IsWebAddress(const std::string& address) {
    const std::string schemes[] = {"http://", "https://"};
    for (const std::string& scheme : schemes) {
        if (address.size() <= scheme.size()) continue;
        if (!std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            })) {
            continue;
        }
        const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        });
        const char first = address[scheme.size()];
        return clean && first != '/' && first != '?' && first != '#';
    }
    return false;
}

bool AllowedLink(const std::string& address, Log& log) {
    if (IsWebAddress(address)) return true;
    log.Warning("refused to open '" + address + "': only http and https links are opened");
    return false;
}

}  // namespace engine
