/*
 * Parses Tiled's colour texts strictly, giving no colour for any other form.
 */
#include "engine/tiled/TiledColor.hpp"

#include <cctype>

namespace engine {

std::optional<Color> ParseTiledColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Checked by hand because stoul would also take a sign, spaces or a 0x prefix.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    }
    // Eight hex digits fill 32 bits at most. "#80ff0000" gives red 255 and alpha 128, from the top
    // byte.
    const unsigned value = static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
    auto byte = [&](int shift) { return static_cast<unsigned char>((value >> shift) & 0xFF); };
    if (text.size() == 7) return Color{byte(16), byte(8), byte(0), 255};
    return Color{byte(16), byte(8), byte(0), byte(24)};
}

}  // namespace engine
