#pragma once
// Drawing primitives on one SDL renderer: textures by file (cached), textured quads,
// coloured rectangles and text, in screen pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class Painter {
public:
    Painter(SDL_Renderer* renderer, Log& log, std::string fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A texture for an image file, or null (reported once) when it cannot be read.
    SDL_Texture* Texture(const std::string& file);
    Vec2 TextureSize(SDL_Texture* texture) const;

    void Clear(Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    // A textured quad; corners in order top-left, top-right, bottom-right, bottom-left.
    void Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
              Color tint);
    void Image(SDL_Texture* texture, float x, float y, float w, float h, Color tint);
    // Text in a box, aligned left, centre or right and centred vertically.
    void Text(const std::string& text, float x, float y, float w, float h, float sizePx,
              Color color, const std::string& align, float outlinePx, Color outlineColor);
    // Drops cached text pictures that were not drawn for a while.
    void EndFrame();

private:
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    TTF_Font* Font(int pixels, int outline);
    TextPicture* TextTexture(const std::string& text, int pixels, Color color, int outline,
                             Color outlineColor);

    SDL_Renderer* renderer_;
    Log& log_;
    std::string fontFile_;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::string, TextPicture> texts_;
    long frame_ = 0;
    bool fontReported_ = false;
};

}  // namespace engine
