#pragma once
// Draws the session's current frame with SDL's software renderer and writes it as PNG;
// needs no window, so headless runs can take pictures too.
#include <string>

namespace app {

class GameSession;

// Returns "" on success, or what went wrong.
std::string WriteScreenshot(GameSession& session, const std::string& file, int width, int height,
                            const std::string& fontFile);

}  // namespace app
