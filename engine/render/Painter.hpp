#pragma once
// Drawing primitives on one SDL renderer: textures by file (cached), pictures and frames of
// tilesets scaled once to the size they are drawn at, rounded rectangles drawn once,
// textured quads, coloured rectangles and text, in screen pixels. Images become textures in
// the renderers' native pixel format (ARGB8888), their parts of one alpha (opaque ones) in
// the screen's own, and a tint kept for some frames is made into a picture of its own;
// nothing is drawn at alpha 0. Everything drawn is collected and drawn when the frame is
// presented, leaving out what later opaque pictures hide (DrawList); a frame that would
// look exactly as the one on the screen is neither drawn nor presented.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/PrescaledPicture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class Painter {
  public:
    // `screenFormat`: the pixel format of what the renderer draws on; unknown: the window's.
    Painter(SDL_Renderer* renderer, Log& log, std::string fontFile,
            Uint32 screenFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A texture for an image file, or null (reported once) when it cannot be read.
    SDL_Texture* Texture(const std::string& file);
    Vec2 TextureSize(SDL_Texture* texture) const;
    // An image file's size in pixels (0 × 0 when it cannot be read).
    Vec2 ImageSize(const std::string& file);
    // The size a whole picture will be drawn at, from the image's size in pixels; asked on
    // worker threads while Preload runs.
    using DrawnSize = std::function<SDL_Point(Vec2 imageSize)>;
    // Decodes the image files not yet read on worker threads, so that a new scene's
    // pictures are ready for its first frame. The `whole` pictures (backdrops) are scaled
    // there too, to the size they will be drawn at, and their decoded pixels let go at once,
    // a few at a time, so that a scene's large pictures are never all decoded together.
    void Preload(const std::vector<std::string>& files,
                 const std::map<std::string, DrawnSize>& whole = {});

    // Starts a frame on a screen of that size.
    void BeginFrame(int width, int height);
    void Clear(Color color);
    // An upright image filling `to` (whole pixels). It is scaled once per size and then
    // copied 1:1, only where the screen shows it.
    void Picture(const std::string& file, const SDL_Rect& to, Color tint);
    // The `frame` rectangle of an image, upright, filling `to` (whole pixels), mirrored when
    // `flipX`: scaled once per size, then copied 1:1.
    void Frame(const std::string& file, const SDL_Rect& frame, const SDL_Rect& to, bool flipX,
               Color tint);
    // Whether the image exists and has no transparent or translucent pixel.
    bool IsOpaque(const std::string& file);
    void FillRect(float x, float y, float w, float h, Color color);
    // Drawn once per size, corner and colour into a picture, then copied.
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    // A textured quad; corners in order top-left, top-right, bottom-right, bottom-left.
    void Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
              Color tint);
    // Text in a box, aligned left, centre or right and centred vertically.
    void Text(const std::string& text, float x, float y, float w, float h, float sizePx,
              Color color, const std::string& align, float outlinePx, Color outlineColor);
    // Draws and presents what the frame collected, unless it is what the screen shows
    // already; then drops cached text and scaled pictures that were not drawn for a while.
    void Present();
    // The next frame is drawn and presented whatever it holds (the window was uncovered,
    // or a measurement wants every frame drawn).
    void Redraw();

  private:
    // A line of text, cut into cells like a scaled picture: the clear ones between and
    // around its letters are not blended.
    struct TextPicture {
        std::unique_ptr<PrescaledPicture> picture;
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
        SurfacePtr surface;  // null: the file cannot be read, or it was let go
        long lastUsed = 0;
        // A whole picture's pixels are let go once it is scaled; asked for again (another
        // size), they are decoded again and kept like a sheet's.
        bool letGo = false;
        bool keep = false;
    };
    // The file, the frame's rectangle in it, the size drawn and whether mirrored.
    using ScaledKey = std::tuple<std::string, int, int, int, int, int, int, bool>;
    // The size, corner radius and colour (RGB) of a rounded rectangle.
    using RoundedKey = std::tuple<int, int, int, Uint32>;
    // A picture's key and the tint (RGBA) made into its pixels, white for none.
    template <class Key>
    using Tinted = std::pair<Key, Uint32>;
    // The frames in which a picture was asked for in a tint, without a break.
    struct TintRun {
        long first = 0;
        long last = -2;
    };
    template <class Key>
    struct Pictures {
        std::map<Tinted<Key>, Scaled> made;
        std::map<Tinted<Key>, TintRun> tints;
    };

    // The decoded image (32 bits a pixel with alpha), or null (reported once) when it
    // cannot be read.
    SDL_Surface* Source(const std::string& file);
    void LetGoOfWholePicture(const std::string& file);
    // Whether the whole picture is scaled already to the size it will be drawn at (the last
    // scene had the same backdrop).
    bool ScaledAlready(const std::string& file, const DrawnSize& drawn) const;
    static Tinted<ScaledKey> WholePictureKey(const std::string& file, SDL_Point size);
    // Whether a picture of that size can be one texture of the renderer's.
    bool Fits(int width, int height) const;
    // `tint` becomes white when the picture returned has it made into its pixels.
    const PrescaledPicture* ScaledPicture(const std::string& file, const SDL_Rect& frame, int width,
                                          int height, bool flipX, Color& tint);
    // The picture `key` names, made by `make` with a tint in its pixels once that tint has
    // been asked for frame after frame (`tint` then becomes white); else the untinted one,
    // tinted as it is drawn, as a fading picture is.
    template <class Key, class Make>
    const PrescaledPicture* InTint(Pictures<Key>& pictures, const Key& key, Color& tint,
                                   const Make& make);
    TTF_Font* Font(int pixels, int outline);
    TextPicture* TextPictureOf(const std::string& text, int pixels, Color color, int outline,
                               Color outlineColor);

    SDL_Renderer* renderer_;
    Log& log_;
    std::string fontFile_;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, Decoded> sources_;
    Pictures<ScaledKey> scaled_;
    Pictures<RoundedKey> rounded_;
    Uint32 screenFormat_ = SDL_PIXELFORMAT_ARGB8888;
    DrawList list_;
    std::map<std::string, bool> opaque_;
    std::map<std::string, Vec2> sizes_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::string, TextPicture> texts_;
    long frame_ = 0;
    bool fontReported_ = false;
};

}  // namespace engine
