#pragma once
// Draws the session's current frame with SDL's software renderer and writes it as PNG;
// needs no window, so headless runs can take pictures too.
#include <SDL.h>

#include <memory>
#include <string>

namespace app {

class GameSession;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The current frame as a picture in memory (ARGB8888); empty with `problem` set when SDL
// cannot draw one.
Picture DrawFrame(GameSession& session, int width, int height, const std::string& fontFile,
                  std::string& problem);

// Returns "" on success, or what went wrong.
std::string WriteScreenshot(GameSession& session, const std::string& file, int width, int height,
                            const std::string& fontFile);

}  // namespace app
