#include "app/Screenshot.hpp"

#include <SDL_image.h>

#include "app/GameSession.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"

namespace app {

Picture DrawFrame(GameSession& session, int width, int height, const std::string& fontFile,
                  std::string& problem) {
    Picture surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
    if (!surface) {
        problem = std::string("cannot make a picture: ") + SDL_GetError();
        return surface;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
        problem = std::string("cannot draw a picture: ") + SDL_GetError();
        return Picture(nullptr, SDL_FreeSurface);
    }
    engine::Painter painter(renderer.get(), session.services().log, fontFile);
    engine::SceneRenderer scenes(painter, session.input());
    session.Draw(scenes, width, height);
    painter.Present();
    return surface;
}

std::string WriteScreenshot(GameSession& session, const std::string& file, int width, int height,
                            const std::string& fontFile) {
    std::string problem;
    const Picture surface = DrawFrame(session, width, height, fontFile, problem);
    if (!surface) return problem;
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        return "cannot write " + file + ": " + IMG_GetError();
    }
    return "";
}

}  // namespace app
