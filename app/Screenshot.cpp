#include "app/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "app/GameSession.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"

namespace app {

std::string WriteScreenshot(GameSession& session, const std::string& file, int width, int height,
                            const std::string& fontFile) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) return std::string("cannot draw a picture: ") + SDL_GetError();
    {
        engine::Painter painter(renderer.get(), session.services().log, fontFile);
        engine::SceneRenderer scenes(painter, session.input());
        session.Draw(scenes, width, height);
        painter.Present();
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        return "cannot write " + file + ": " + IMG_GetError();
    }
    return "";
}

}  // namespace app
