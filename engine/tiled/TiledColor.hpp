#pragma once
// Colours as Tiled writes them: "#rrggbb", or "#aarrggbb" with the alpha first.
#include <optional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

// The colour, or nothing when the text is not one of those two forms.
std::optional<Color> ParseTiledColor(const std::string& text);

}  // namespace engine
