/*
 * Hands a link to SDL only after engine::AllowedLink accepts it; a failed open is logged and
 * returns false.
 */
#include "app/DesktopPlatform.hpp"

#include <SDL.h>

namespace app {

bool DesktopPlatform::OpenLink(const std::string& address) {
    if (!engine::AllowedLink(address, log_)) return false;
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Warning("could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace app
