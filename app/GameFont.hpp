#pragma once
// The font the game's texts are drawn in: Debian's Dosis, or DejaVu where Dosis is missing.
#include <string>

namespace app {

std::string GameFontFile();

}  // namespace app
