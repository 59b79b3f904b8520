#pragma once
// Drawing primitives on one SDL renderer: textures by file (cached), pictures scaled once
// to the size they are drawn at, textured quads, coloured rectangles and text, in screen
// pixels. Images become textures in the renderers' native pixel format (ARGB8888), which
// SDL's software renderer blits with its fast paths; nothing is drawn at alpha 0.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/PrescaledPicture.hpp"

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
    // An image file's size in pixels (0 × 0 when it cannot be read).
    Vec2 ImageSize(const std::string& file);
    // Decodes the image files not yet read on worker threads, so that a new scene's
    // pictures are ready for its first frame.
    void Preload(const std::vector<std::string>& files);

    // The screen's size in pixels, for clipping what is drawn this frame.
    void BeginFrame(int width, int height);
    void Clear(Color color);
    // An upright image filling `to` (whole pixels). It is scaled once per size and then
    // copied 1:1, only where the screen shows it.
    void Picture(const std::string& file, const SDL_Rect& to, Color tint);
    // Whether the image exists and has no transparent or translucent pixel.
    bool IsOpaque(const std::string& file);
    void FillRect(float x, float y, float w, float h, Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    // A textured quad; corners in order top-left, top-right, bottom-right, bottom-left.
    void Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
              Color tint);
    void Image(SDL_Texture* texture, float x, float y, float w, float h, Color tint);
    // Text in a box, aligned left, centre or right and centred vertically.
    void Text(const std::string& text, float x, float y, float w, float h, float sizePx,
              Color color, const std::string& align, float outlinePx, Color outlineColor);
    // Drops cached text and scaled pictures that were not drawn for a while.
    void EndFrame();

  private:
    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    struct Scaled {
        std::unique_ptr<PrescaledPicture> picture;
        long lastUsed = 0;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    struct Decoded {
        SurfacePtr surface;  // null: the file cannot be read
        long lastUsed = 0;
    };
    using ScaledKey = std::tuple<std::string, int, int>;

    // The decoded image in ARGB8888, or null (reported once) when it cannot be read.
    SDL_Surface* Source(const std::string& file);
    const PrescaledPicture* ScaledPicture(const std::string& file, int width, int height);
    TTF_Font* Font(int pixels, int outline);
    TextPicture* TextTexture(const std::string& text, int pixels, Color color, int outline,
                             Color outlineColor);

    SDL_Renderer* renderer_;
    Log& log_;
    std::string fontFile_;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, Decoded> sources_;
    std::map<ScaledKey, Scaled> scaled_;
    std::map<std::string, bool> opaque_;
    std::map<std::string, Vec2> sizes_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::string, TextPicture> texts_;
    long frame_ = 0;
    bool fontReported_ = false;
};

}  // namespace engine
