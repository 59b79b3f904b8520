/*
 * Starts SDL with its image and font libraries and shuts them down in reverse order.
 */
#include "app/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace app {

SdlLibraries::SdlLibraries(bool window) {
    // Flags of 0 start no subsystem, so a run without a window needs no display.
    ok = SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS : 0) == 0;
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace app
