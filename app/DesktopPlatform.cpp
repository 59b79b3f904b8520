#include "app/DesktopPlatform.hpp"

#include <SDL.h>

namespace app {

bool DesktopPlatform::OpenLink(const std::string& address) {
    if (!engine::IsWebAddress(address)) {
        log_.Warning("refused to open '" + address + "': only http and https links are opened");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Warning("could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace app
