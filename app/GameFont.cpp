/*
 * Picks the first font path that exists; with neither present it still returns the first, so the
 * file may be missing.
 */
#include "app/GameFont.hpp"

#include <filesystem>

namespace app {

std::string GameFontFile() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (const char* candidate : kCandidates) {
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return kCandidates[0];
}

}  // namespace app
