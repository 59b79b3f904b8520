#include "app/DesktopPlatform.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace app {

bool DesktopPlatform::OpenLink(const std::string& address) {
    if (!engine::AllowedLink(address, log_)) return false;
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Warning("could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopPlatform::ShortBuzz() {
    // The game's window opens the gamepads it uses; SDL hands back those already open.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* pad =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!pad) continue;
        // A pad without motors says so; the game goes on without the buzz.
        static_cast<void>(SDL_GameControllerRumble(pad, kLowMotor, kHighMotor, kBuzzMilliseconds));
    }
#ifdef __EMSCRIPTEN__
    // navigator.vibrate: ignored by browsers without it and on desktops.
    static_cast<void>(emscripten_vibrate(kBuzzMilliseconds));
#endif
}

}  // namespace app
