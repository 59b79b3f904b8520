/*
 * Draws pictures, shapes and text through an SDL renderer and caches what is costly to make. An
 * image file is decoded into sources_, from which come either a texture to be stretched or
 * pictures scaled to an exact pixel size; text becomes one texture per wording, size and colours.
 * Cache entries carry the frame they were last used in, and EndFrame advances that frame counter
 * and drops what has gone unused. Pointers handed out from these caches should therefore not be
 * kept beyond the frame.
 */
#include "engine/render/Painter.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

SDL_Vertex Vertex(Vec2 at, float u, float v, Color tint) {
    return {{at.x, at.y}, {tint.r, tint.g, tint.b, tint.a}, {u, v}};
}

// Everything that changes the rendered pixels is in the key, for example
// "24/2/ffffffff/000000ff/Play". The text comes last, so slashes in it cannot be confused with the
// separators.
std::string TextKey(const std::string& text, int pixels, Color c, int outline, Color o) {
    char key[96];
    std::snprintf(key, sizeof key, "%d/%d/%02x%02x%02x%02x/%02x%02x%02x%02x/", pixels, outline, c.r,
                  c.g, c.b, c.a, o.r, o.g, o.b, o.a);
    return key + text;
}

// The pixel format every image is turned into: SDL's renderers take it natively, and its
// blits onto the usual window formats have fast paths.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_ARGB8888;
// An upper limit that includes the calling thread.
constexpr unsigned kMostDecodeThreads = 8;
// A browser build without threads decodes on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif
// Not a hard limit: above this number EndFrame starts dropping pictures, but only those unused for
// more than 120 frames.
constexpr std::size_t kScaledPicturesKept = 48;
constexpr long kFramesUnusedBeforeDropped = 120;

// Reads a file into an ARGB8888 surface; safe on any thread.
SDL_Surface* Decode(const std::string& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    // A failed load returns null here, and a failed conversion returns null below, so callers have
    // one case to test. The caller owns the surface.
    if (!read || read->format->format == kImageFormat) return read;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, kImageFormat, 0);
    SDL_FreeSurface(read);
    return converted;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Log& log, std::string fontFile)
    : renderer_(renderer), log_(log), fontFile_(std::move(fontFile)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A limit of 0 is read by Picture as no limit.
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screen_ = {0, 0, width, height};
}

// Must run while the renderer and SDL_ttf are still up, since the textures and fonts belong to
// them. Entries for images and fonts that failed to load are null; decoded surfaces are freed by
// their own pointers.
Painter::~Painter() {
    for (auto& [file, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [key, picture] : texts_) SDL_DestroyTexture(picture.texture);
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

// Returns the file's texture, or null if it cannot be made. The null is cached too, so a broken
// image is read and reported here once instead of on every draw.
SDL_Texture* Painter::Texture(const std::string& file) {
    auto found = textures_.find(file);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    // A decoded source is needed only until its texture exists.
    auto decoded = sources_.find(file);
    SurfacePtr surface = decoded != sources_.end() && decoded->second.surface
                             ? std::move(decoded->second.surface)
                             : SurfacePtr(Decode(file), SDL_FreeSurface);
    // The entry is removed whether or not it held a surface; a later call to Source decodes the
    // file again.
    if (decoded != sources_.end()) sources_.erase(decoded);
    if (surface) texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (!texture) {
        log_.Warning("image " + file + " cannot be read: " + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return textures_[file] = texture;
}

// Decodes files ahead of their first use, on several threads where possible. Only decoding is
// spread out: the caches are touched by the calling thread alone, before the workers start and
// after they end, and no texture is made here.
void Painter::Preload(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        if (!textures_.count(file) && !sources_.count(file) &&
            std::find(missing.begin(), missing.end(), file) == missing.end()) {
            missing.push_back(file);
        }
    }
    // One slot per file, sized beforehand, so that threads write to different elements and need no
    // lock.
    std::vector<SDL_Surface*> decoded(missing.size(), nullptr);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each thread takes the next free index until none is left. With three files and two
        // threads, the indexes 0 and 1 go out first, whoever finishes sooner takes 2, and both
        // then draw a number past the end and stop.
        for (std::size_t i = next++; i < missing.size(); i = next++)
            decoded[i] = Decode(missing[i]);
    };
    // For 20 files on 6 cores this gives 6 threads: five workers and the caller. With nothing
    // missing it gives 0, no worker starts and work() returns at once.
    const unsigned threads =
        kThreadsAvailable ? std::min<unsigned>({kMostDecodeThreads,
                                                std::max(1u, std::thread::hardware_concurrency()),
                                                static_cast<unsigned>(missing.size())})
                          : 1u;
    std::vector<std::future<void>> workers;
    for (unsigned i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    // Waits for every worker, as they use this function's local variables by reference.
    for (auto& worker : workers) worker.get();
    // Files that fail are left for the first draw, which reports them.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (decoded[i]) {
            // Stamped with the current frame, so a preloaded image that nobody uses is dropped
            // after 120 frames like any other.
            sources_.emplace(missing[i], Decoded{SurfacePtr(decoded[i], SDL_FreeSurface), frame_});
        }
    }
}

// Returns the decoded image, still owned by the cache: it is valid until Texture takes it over or
// EndFrame drops it. A failed read is stored as an entry with a null surface, so later calls find
// it without opening the file again.
SDL_Surface* Painter::Source(const std::string& file) {
    auto found = sources_.find(file);
    if (found == sources_.end()) {
        SurfacePtr surface(Decode(file), SDL_FreeSurface);
        if (!surface) log_.Warning("image " + file + " cannot be read: " + IMG_GetError());
        found = sources_.emplace(file, Decoded{std::move(surface), frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.surface.get();
}

// Every width and height has its own entry, so a picture that changes size each frame is rescaled
// each frame. A null result is cached as well.
const PrescaledPicture* Painter::ScaledPicture(const std::string& file, int width, int height) {
    const ScaledKey key{file, width, height};
    auto found = scaled_.find(key);
    if (found == scaled_.end()) {
        SDL_Surface* source = Source(file);
        Scaled made;
        if (source) made.picture = PrescaledPicture::Make(renderer_, *source, width, height);
        found = scaled_.emplace(key, std::move(made)).first;
    }
    found->second.lastUsed = frame_;
    return found->second.picture.get();
}

void Painter::Picture(const std::string& file, const SDL_Rect& to, Color tint) {
    if (tint.a == 0 || to.w <= 0 || to.h <= 0) return;
    SDL_Rect shown;
    // Skips a picture wholly off the screen before anything is decoded or scaled for it.
    if (!SDL_IntersectRect(&to, &screen_, &shown)) return;
    const bool fits = (maxTextureWidth_ == 0 || to.w <= maxTextureWidth_) &&
                      (maxTextureHeight_ == 0 || to.h <= maxTextureHeight_);
    if (!fits) {
        // Larger than the renderer's textures may be: stretched every frame instead.
        if (SDL_Texture* texture = Texture(file)) {
            Image(texture, static_cast<float>(to.x), static_cast<float>(to.y),
                  static_cast<float>(to.w), static_cast<float>(to.h), tint);
        }
        return;
    }
    if (const PrescaledPicture* picture = ScaledPicture(file, to.w, to.h)) {
        picture->Draw(renderer_, {to.x, to.y}, screen_, tint);
    }
}

// The answer is remembered per file, so the pixels are examined once and the decoded image may be
// dropped afterwards. An unreadable file counts as not opaque.
bool Painter::IsOpaque(const std::string& file) {
    if (auto known = opaque_.find(file); known != opaque_.end()) return known->second;
    const SDL_Surface* source = Source(file);
    bool opaque = false;
    if (source) {
        // One cell as large as the image: opaque only if every pixel is.
        const int whole = std::max(source->w, source->h);
        const auto pieces = PrescaledPicture::Pieces(*source, whole);
        opaque = pieces.size() == 1 && pieces[0].opaque;
    }
    return opaque_[file] = opaque;
}

Vec2 Painter::TextureSize(SDL_Texture* texture) const {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::BeginFrame(int width, int height) {
    // Picture leaves out whatever lies outside this area, so it has to follow the window's size.
    screen_ = {0, 0, width, height};
}

Vec2 Painter::ImageSize(const std::string& file) {
    if (auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    Vec2 size;
    // An existing texture is asked first, because its decoded source was given up when it was
    // made.
    if (auto found = textures_.find(file); found != textures_.end() && found->second) {
        size = TextureSize(found->second);
    } else if (const SDL_Surface* source = Source(file)) {
        size = {static_cast<float>(source->w), static_cast<float>(source->h)};
    }
    // Known once, so that asking every frame keeps no decoded image alive.
    return sizes_[file] = size;
}

void Painter::Clear(Color color) {
    // The colour's alpha is ignored; the cleared frame is fully opaque.
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::FillRect(float x, float y, float w, float h, Color color) {
    if (color.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    if (color.a == 0) return;
    // Corners may not overlap: a 100 by 40 box asked for radius 30 gets 20, which makes its short
    // sides half circles.
    radius = std::min(radius, std::min(w * 0.5f, h * 0.5f));
    if (radius < 1.0f) {
        FillRect(x, y, w, h, color);
        return;
    }
    // A fan of triangles: the middle cross plus four quarter circles.
    std::vector<SDL_Vertex> vertices;
    // Clockwise from the top right, as y grows downwards; the angles below rely on this order.
    const Vec2 centers[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    const Vec2 middle{x + w * 0.5f, y + h * 0.5f};
    std::vector<Vec2> outline;
    constexpr int kSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kSteps; ++step) {
            // Each corner sweeps a quarter turn: the first from -90 degrees (up) to 0 (right), the
            // second from 0 to 90 (down). Six steps give 7 points per corner and 28 in all; the
            // straight sides arise between one corner's last point and the next one's first.
            const float angle =
                (-90.0f + 90.0f * corner + 90.0f * step / kSteps) * 3.14159265f / 180.0f;
            outline.push_back(centers[corner] +
                              Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        vertices.push_back(Vertex(middle, 0, 0, color));
        vertices.push_back(Vertex(outline[i], 0, 0, color));
        // The modulo joins the last point, 27, back to point 0 and closes the outline.
        vertices.push_back(Vertex(outline[(i + 1) % outline.size()], 0, 0, color));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

// Corners go round from the one that gets (u0, v0), top left for an upright image. Both triangles
// share the diagonal from corner 0 to corner 2, so another order would fold the picture.
void Painter::Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1,
                   float v1, Color tint) {
    if (tint.a == 0) return;
    const SDL_Vertex vertices[4] = {
        Vertex(corners[0], u0, v0, tint), Vertex(corners[1], u1, v0, tint),
        Vertex(corners[2], u1, v1, tint), Vertex(corners[3], u0, v1, tint)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void Painter::Image(SDL_Texture* texture, float x, float y, float w, float h, Color tint) {
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    Quad(texture, corners, 0, 0, 1, 1, tint);
}

// The outline is a setting of the opened font itself, so each pair of size and outline opens its
// own copy. A failure is cached as null, and only the first one is logged, whatever the size.
TTF_Font* Painter::Font(int pixels, int outline) {
    const auto key = std::make_pair(pixels, outline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (!font && !fontReported_) {
        fontReported_ = true;
        log_.Warning("font " + fontFile_ + " cannot be opened: " + TTF_GetError());
    }
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    return fonts_[key] = font;
}

// The result points into texts_ and holds until EndFrame drops the entry. Unlike images, failures
// are not cached, so the next call tries again.
Painter::TextPicture* Painter::TextTexture(const std::string& text, int pixels, Color color,
                                           int outline, Color outlineColor) {
    const std::string key = TextKey(text, pixels, color, outline, outlineColor);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* font = Font(pixels, 0);
    if (!font) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
    if (!surface) return nullptr;
    if (outline > 0) {
        // The outline is the same text drawn fatter beneath it.
        TTF_Font* fat = Font(pixels, outline);
        SDL_Surface* under = fat ? TTF_RenderUTF8_Blended(fat, text.c_str(),
                                                          {outlineColor.r, outlineColor.g,
                                                           outlineColor.b, outlineColor.a})
                                 : nullptr;
        if (under) {
            // The outlined rendering is larger by the outline on every side, so the text is
            // shifted by that much to sit in its middle: with outline 2, a 40 by 20 text lies at
            // (2, 2) in a picture of 44 by 24. If the outline cannot be rendered, the plain text
            // is used alone.
            SDL_Rect at{outline, outline, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, under, &at);
            SDL_FreeSurface(surface);
            surface = under;
        }
    }
    // Width and height are copied before the surface is freed; Text needs them to place the
    // picture.
    TextPicture picture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                        frame_};
    SDL_FreeSurface(surface);
    if (!picture.texture) return nullptr;
    return &(texts_[key] = picture);
}

void Painter::Text(const std::string& text, float x, float y, float w, float h, float sizePx,
                   Color color, const std::string& align, float outlinePx, Color outlineColor) {
    // An outline below 0.5 rounds to 0 pixels and so cannot show by itself.
    const bool unseen = color.a == 0 && (outlinePx < 0.5f || outlineColor.a == 0);
    if (text.empty() || sizePx < 2.0f || unseen) return;
    // Rounded to whole pixels, so 23.6 and 24.2 share one cached texture of size 24.
    TextPicture* picture = TextTexture(text, static_cast<int>(std::lround(sizePx)), color,
                                       static_cast<int>(std::lround(outlinePx)), outlineColor);
    if (!picture) return;
    // Centred unless align says otherwise, also for an unknown value. In a box at x = 100 of width
    // 200, an 80 wide text starts at 160, with "left" at 100 and with "right" at 220. Text wider
    // than the box is not cut and sticks out.
    float left = x + (w - picture->width) * 0.5f;
    if (align == "left") left = x;
    if (align == "right") left = x + w - picture->width;
    // Whole pixel positions at the texture's own size copy it one to one, which keeps the letters
    // sharp.
    const SDL_FRect to{std::round(left), std::round(y + (h - picture->height) * 0.5f),
                       static_cast<float>(picture->width), static_cast<float>(picture->height)};
    SDL_RenderCopyF(renderer_, picture->texture, nullptr, &to);
}

void Painter::EndFrame() {
    ++frame_;
    // A decoded image is kept while pictures are being scaled from it (a window being
    // resized, a picture growing), then dropped; one that cannot be read stays known.
    std::erase_if(sources_, [this](const auto& entry) {
        return entry.second.surface && frame_ - entry.second.lastUsed > kFramesUnusedBeforeDropped;
    });
    if (scaled_.size() > kScaledPicturesKept) {
        std::erase_if(scaled_, [this](const auto& entry) {
            return frame_ - entry.second.lastUsed > kFramesUnusedBeforeDropped;
        });
    }
    // Below 256 texts nothing is dropped, however old.
    if (texts_.size() < 256) return;
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed < 120) return false;
        // Text textures are plain pointers, so they must be destroyed here, before their entry
        // goes.
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
