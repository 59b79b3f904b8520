#include "engine/render/Painter.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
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
constexpr unsigned kMostDecodeThreads = 8;
// Whole pictures decoded and scaled at once while a scene's images are read: each holds its
// decoded and its scaled pixels for a moment, a backdrop's several megabytes.
constexpr unsigned kWholePicturesAtOnce = 2;
// A browser build without threads decodes on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif
// Tiles and sprites' frames are pictures too: a level shows a few dozen at once.
constexpr std::size_t kScaledPicturesKept = 256;
constexpr long kFramesUnusedBeforeDropped = 120;
constexpr std::size_t kTextsKept = 256;
// A tint asked for this many frames running is made into a picture of its own: SDL blends a
// tinted copy of pixels with alpha several times slower than an untinted one.
constexpr long kFramesBeforeTintMade = 8;
constexpr Uint32 kUntinted = 0xffffffffu;

Uint32 Packed(Color color) {
    return Uint32(color.r) << 24 | Uint32(color.g) << 16 | Uint32(color.b) << 8 | color.a;
}

// Whether pictures can be scaled from a surface as it is: 32 bits a pixel with alpha, in
// any order of the channels (the scaled pictures are made in the renderers' own formats).
bool ScalesAsItIs(const SDL_PixelFormat& format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format.format) && format.BytesPerPixel == 4 &&
           format.Amask != 0;
}

// Reads a file into a 32-bit surface with alpha; safe on any thread. A PNG with alpha is
// kept as read (RGBA), sparing a second copy of every image while a scene's are decoded.
SDL_Surface* Decode(const std::string& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read || ScalesAsItIs(*read->format)) return read;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, kImageFormat, 0);
    SDL_FreeSurface(read);
    return converted;
}

// Whether every pixel of a 32-bit image is opaque: one cell as large as the image.
bool WhollyOpaque(const SDL_Surface& image) {
    const auto pieces = PrescaledPicture::Pieces(image, std::max(image.w, image.h));
    return pieces.size() == 1 && pieces[0].alpha == 255;
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// One image read by Preload: its decoded pixels, or for a whole picture its scaled cut.
struct Preloaded {
    std::string file;
    Surface decoded{nullptr, SDL_FreeSurface};
    Vec2 size;  // 0 × 0: the file cannot be read
    SDL_Point drawn{0, 0};
    PrescaledPicture::CutPtr cut;
};

// What the workers have read, handed to the renderer's thread as each is ready.
class ReadImages {
  public:
    void Add(Preloaded image) {
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back(std::move(image));
        }
        added_.notify_one();
    }
    Preloaded Next() {
        std::unique_lock lock(mutex_);
        added_.wait(lock, [this] { return !ready_.empty(); });
        Preloaded image = std::move(ready_.front());
        ready_.pop_front();
        return image;
    }

  private:
    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<Preloaded> ready_;
};

// Decodes a file; a whole picture (`drawn` given) is also scaled and cut, its decoded pixels
// let go as soon as they are scaled. `fits`: whether a size can be one texture.
Preloaded ReadImage(const std::string& file, const Painter::DrawnSize* drawn, Uint32 screenFormat,
                    const std::function<bool(SDL_Point)>& fits) {
    Preloaded image;
    image.file = file;
    image.decoded.reset(Decode(file));
    if (!image.decoded) return image;
    SDL_Surface& decoded = *image.decoded;
    image.size = {static_cast<float>(decoded.w), static_cast<float>(decoded.h)};
    if (!drawn) return image;
    const SDL_Point size = (*drawn)(image.size);
    if (size.x <= 0 || size.y <= 0 || !fits(size)) return image;
    SDL_Surface* scaled =
        PrescaledPicture::Scale(decoded, {0, 0, decoded.w, decoded.h}, size.x, size.y, false);
    if (!scaled) return image;
    image.decoded.reset();
    image.cut = PrescaledPicture::CutUp(scaled, screenFormat);
    image.drawn = size;
    return image;
}

// Reads `files` with `read` on up to `most` workers; each image is given to `keep` on this
// thread as soon as it is read, so that a whole picture's cut becomes textures while the
// workers read on.
template <typename Read, typename Keep>
void ReadAll(const std::vector<std::string>& files, unsigned most, const Read& read,
             const Keep& keep) {
    const unsigned threads =
        kThreadsAvailable
            ? std::min<unsigned>({most, std::max(1u, std::thread::hardware_concurrency()),
                                  static_cast<unsigned>(files.size())})
            : 0u;
    if (threads == 0) {
        for (const std::string& file : files) keep(read(file));
        return;
    }
    ReadImages ready;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) ready.Add(read(files[i]));
    };
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    for (std::size_t i = 0; i < files.size(); ++i) keep(ready.Next());
    for (auto& worker : workers) worker.get();
}

// The format for opaque pictures: the screen's own when it has 32 bits a pixel and the
// renderer takes it, so that copies go by rows; else the images' format.
Uint32 OpaqueFormat(SDL_Renderer* renderer, const SDL_RendererInfo& info, Uint32 screen) {
    if (screen == SDL_PIXELFORMAT_UNKNOWN) {
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    }
    if (SDL_ISPIXELFORMAT_FOURCC(screen) || SDL_BYTESPERPIXEL(screen) != 4) return kImageFormat;
    const Uint32* formats = info.texture_formats;
    const Uint32* end = formats + info.num_texture_formats;
    return std::find(formats, end, screen) != end ? screen : kImageFormat;
}

// A rounded rectangle of that size in the colour `rgb`, its edges smoothed over a pixel;
// its alpha is given when it is drawn.
SDL_Surface* RoundedRectangle(int width, int height, int radius, Color rgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kImageFormat);
    if (!surface) return nullptr;
    const float r = static_cast<float>(radius);
    const auto pixel = [&surface, rgb](float inside) {
        const auto alpha = static_cast<Uint8>(std::lround(255.0f * std::clamp(inside, 0.0f, 1.0f)));
        return SDL_MapRGBA(surface->format, rgb.r, rgb.g, rgb.b, alpha);
    };
    const Uint32 solid = pixel(1.0f);
    // Only the corners' columns are shaded: between them every pixel is inside.
    const int leftEnd = std::min(radius, width), rightStart = std::max(width - radius, leftEnd);
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        std::fill(row, row + width, solid);
        // The distance into a corner's square, from the pixel's centre.
        const float dy = std::max({0.0f, r - (y + 0.5f), (y + 0.5f) - (height - r)});
        if (dy <= 0.0f) continue;
        const auto shade = [&](int x) {
            const float dx = std::max({0.0f, r - (x + 0.5f), (x + 0.5f) - (width - r)});
            row[x] = pixel(r - std::sqrt(dx * dx + dy * dy) + 0.5f);
        };
        for (int x = 0; x < leftEnd; ++x) shade(x);
        for (int x = rightStart; x < width; ++x) shade(x);
    }
    return surface;
}

// The whole pixels a rectangle covers, edges rounded.
SDL_Rect PixelRect(float x, float y, float w, float h) {
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + w)) - left,
            static_cast<int>(std::lround(y + h)) - top};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Log& log, std::string fontFile, Uint32 screenFormat)
    : renderer_(renderer), log_(log), fontFile_(std::move(fontFile)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
        screenFormat_ = OpaqueFormat(renderer_, info, screenFormat);
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screen_ = {0, 0, width, height};
    list_.Begin(width, height);
}

Painter::~Painter() {
    for (auto& [file, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

SDL_Texture* Painter::Texture(const std::string& file) {
    auto found = textures_.find(file);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    // A decoded source is needed only until its texture exists.
    auto decoded = sources_.find(file);
    SurfacePtr surface = decoded != sources_.end() && decoded->second.surface
                             ? std::move(decoded->second.surface)
                             : SurfacePtr(Decode(file), SDL_FreeSurface);
    if (decoded != sources_.end()) sources_.erase(decoded);
    // Textures drawn whole (particles, pictures too large to scale) stay in the format
    // SDL's renderers take natively.
    if (surface && surface->format->format != kImageFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kImageFormat, 0));
    }
    if (surface) texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (!texture) {
        log_.Warning("image " + file + " cannot be read: " + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return textures_[file] = texture;
}

void Painter::Preload(const std::vector<std::string>& files,
                      const std::map<std::string, DrawnSize>& whole) {
    std::vector<std::string> wholes, others;
    for (const std::string& file : files) {
        const auto known = sources_.find(file);
        const bool decoded = known != sources_.end() && !known->second.letGo;
        const auto drawn = whole.find(file);
        if (drawn != whole.end() && ScaledAlready(file, drawn->second)) continue;
        auto& list = drawn != whole.end() ? wholes : others;
        if (!textures_.count(file) && !decoded &&
            std::find(list.begin(), list.end(), file) == list.end()) {
            list.push_back(file);
        }
    }
    // Files that fail are left for the first draw, which reports them.
    const auto keep = [this](Preloaded image) {
        if (image.size.x > 0) sizes_[image.file] = image.size;
        if (image.cut) {
            // One scaled already (the last scene's backdrop) stays: the draw list may know
            // its textures.
            const Tinted<ScaledKey> untinted = WholePictureKey(image.file, image.drawn);
            auto found = scaled_.made.find(untinted);
            if (found == scaled_.made.end()) {
                found =
                    scaled_.made
                        .emplace(untinted,
                                 Scaled{PrescaledPicture::Upload(renderer_, *image.cut), frame_})
                        .first;
            }
            const PrescaledPicture* picture = found->second.picture.get();
            opaque_[image.file] = picture && picture->WhollyOpaque(image.drawn.x, image.drawn.y);
            sources_.insert_or_assign(
                image.file, Decoded{SurfacePtr(nullptr, SDL_FreeSurface), frame_, true, false});
        } else if (image.decoded) {
            sources_.insert_or_assign(image.file, Decoded{std::move(image.decoded), frame_});
        }
    };
    const auto fits = [this](SDL_Point size) { return Fits(size.x, size.y); };
    // The whole pictures first, a few at a time, then the others on every worker, so that
    // the sheets' decoded pixels are not alive beside the backdrops being scaled.
    ReadAll(
        wholes, kWholePicturesAtOnce,
        [&](const std::string& file) {
            return ReadImage(file, &whole.at(file), screenFormat_, fits);
        },
        keep);
    ReadAll(
        others, kMostDecodeThreads,
        [&](const std::string& file) { return ReadImage(file, nullptr, screenFormat_, fits); },
        keep);
}

SDL_Surface* Painter::Source(const std::string& file) {
    auto found = sources_.find(file);
    if (found == sources_.end()) {
        SurfacePtr surface(Decode(file), SDL_FreeSurface);
        if (!surface) log_.Warning("image " + file + " cannot be read: " + IMG_GetError());
        found = sources_.emplace(file, Decoded{std::move(surface), frame_}).first;
    } else if (found->second.letGo) {
        found->second.surface.reset(Decode(file));
        found->second.letGo = false;
        found->second.keep = true;
    }
    found->second.lastUsed = frame_;
    return found->second.surface.get();
}

void Painter::LetGoOfWholePicture(const std::string& file) {
    auto found = sources_.find(file);
    if (found == sources_.end() || found->second.keep || !found->second.surface) return;
    // A backdrop's decoded pixels are as large as its scaled picture: the picture alone stays.
    found->second.surface.reset();
    found->second.letGo = true;
}

template <class Key, class Make>
const PrescaledPicture* Painter::InTint(Pictures<Key>& pictures, const Key& key, Color& tint,
                                        const Make& make) {
    Tinted<Key> tinted{key, Packed(tint)};
    if (tinted.second != kUntinted) {
        TintRun& run = pictures.tints[tinted];
        if (run.last < frame_ - 1) run.first = frame_;
        run.last = frame_;
        if (frame_ - run.first < kFramesBeforeTintMade && !pictures.made.count(tinted)) {
            tinted.second = kUntinted;
        }
    }
    auto found = pictures.made.find(tinted);
    if (found == pictures.made.end()) {
        found =
            pictures.made.emplace(tinted, Scaled{make(tinted.second == kUntinted ? Color{} : tint)})
                .first;
    }
    if (tinted.second != kUntinted) tint = Color{};
    found->second.lastUsed = frame_;
    return found->second.picture.get();
}

// An empty `frame` stands for the whole image.
const PrescaledPicture* Painter::ScaledPicture(const std::string& file, const SDL_Rect& frame,
                                               int width, int height, bool flipX, Color& tint) {
    const ScaledKey key{file, frame.x, frame.y, frame.w, frame.h, width, height, flipX};
    return InTint(scaled_, key, tint, [&](Color baked) {
        std::unique_ptr<PrescaledPicture> made;
        if (SDL_Surface* source = Source(file)) {
            SDL_Rect from = frame.w > 0 ? frame : SDL_Rect{0, 0, source->w, source->h};
            SDL_Surface* scaled = PrescaledPicture::Scale(*source, from, width, height, flipX);
            // A whole picture's decoded pixels go before it is cut and made into textures.
            if (frame.w <= 0) LetGoOfWholePicture(file);
            const auto cut = PrescaledPicture::CutUp(scaled, screenFormat_, baked);
            if (cut) made = PrescaledPicture::Upload(renderer_, *cut);
        }
        return made;
    });
}

void Painter::Picture(const std::string& file, const SDL_Rect& to, Color tint) {
    Frame(file, {0, 0, 0, 0}, to, false, tint);
}

void Painter::Frame(const std::string& file, const SDL_Rect& frame, const SDL_Rect& to, bool flipX,
                    Color tint) {
    if (tint.a == 0 || to.w <= 0 || to.h <= 0) return;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &screen_, &shown)) return;
    if (!Fits(to.w, to.h)) {
        // Larger than the renderer's textures may be: stretched every frame instead.
        if (SDL_Texture* texture = Texture(file)) {
            const Vec2 size = TextureSize(texture);
            const SDL_Rect from = frame.w > 0 ? frame : SDL_Rect{0, 0, int(size.x), int(size.y)};
            float u0 = from.x / size.x, u1 = (from.x + from.w) / size.x;
            if (flipX) std::swap(u0, u1);
            const float left = float(to.x), top = float(to.y);
            const float right = float(to.x + to.w), bottom = float(to.y + to.h);
            const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
            Quad(texture, corners, u0, from.y / size.y, u1, (from.y + from.h) / size.y, tint);
        }
        return;
    }
    if (const PrescaledPicture* picture = ScaledPicture(file, frame, to.w, to.h, flipX, tint)) {
        picture->Draw(list_, {to.x, to.y}, tint);
    }
}

bool Painter::IsOpaque(const std::string& file) {
    if (auto known = opaque_.find(file); known != opaque_.end()) return known->second;
    const SDL_Surface* source = Source(file);
    return opaque_[file] = source && WhollyOpaque(*source);
}

bool Painter::ScaledAlready(const std::string& file, const DrawnSize& drawn) const {
    const auto size = sizes_.find(file);
    if (size == sizes_.end()) return false;
    const SDL_Point at = drawn(size->second);
    return scaled_.made.count(WholePictureKey(file, at)) != 0;
}

// The key ScaledPicture files a whole picture under, untinted, at that size.
Painter::Tinted<Painter::ScaledKey> Painter::WholePictureKey(const std::string& file,
                                                             SDL_Point size) {
    return {{file, 0, 0, 0, 0, size.x, size.y, false}, kUntinted};
}

bool Painter::Fits(int width, int height) const {
    return (maxTextureWidth_ == 0 || width <= maxTextureWidth_) &&
           (maxTextureHeight_ == 0 || height <= maxTextureHeight_);
}

Vec2 Painter::TextureSize(SDL_Texture* texture) const {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::BeginFrame(int width, int height) {
    screen_ = {0, 0, width, height};
    list_.Begin(width, height);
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
    color.a = 255;
    list_.Fill(screen_, color);
}

void Painter::FillRect(float x, float y, float w, float h, Color color) {
    list_.Fill(PixelRect(x, y, w, h), color);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    if (color.a == 0) return;
    radius = std::min(radius, std::min(w * 0.5f, h * 0.5f));
    if (radius < 1.0f) {
        FillRect(x, y, w, h, color);
        return;
    }
    const SDL_Rect to = PixelRect(x, y, w, h);
    const int corner = static_cast<int>(std::lround(radius));
    const RoundedKey key{to.w, to.h, corner,
                         Uint32(color.r) << 16 | Uint32(color.g) << 8 | Uint32(color.b)};
    Color tint{255, 255, 255, color.a};
    const PrescaledPicture* picture = InTint(rounded_, key, tint, [&](Color baked) {
        std::unique_ptr<PrescaledPicture> made;
        if (SDL_Surface* drawn = RoundedRectangle(to.w, to.h, corner, color)) {
            made = PrescaledPicture::Make(renderer_, *drawn, {0, 0, to.w, to.h}, to.w, to.h, false,
                                          screenFormat_, baked);
            SDL_FreeSurface(drawn);
        }
        return made;
    });
    if (picture) picture->Draw(list_, {to.x, to.y}, tint);
}

void Painter::Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1,
                   float v1, Color tint) {
    if (tint.a == 0) return;
    const SDL_Vertex vertices[4] = {
        Vertex(corners[0], u0, v0, tint), Vertex(corners[1], u1, v0, tint),
        Vertex(corners[2], u1, v1, tint), Vertex(corners[3], u0, v1, tint)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list_.Geometry(texture, vertices, 4, indices, 6);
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

Painter::TextPicture* Painter::TextPictureOf(const std::string& text, int pixels, Color color,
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
            SDL_Rect at{outline, outline, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, under, &at);
            SDL_FreeSurface(surface);
            surface = under;
        }
    }
    TextPicture picture{PrescaledPicture::Make(renderer_, *surface, {0, 0, surface->w, surface->h},
                                               surface->w, surface->h, false, screenFormat_),
                        surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!picture.picture) return nullptr;
    return &(texts_[key] = std::move(picture));
}

void Painter::Text(const std::string& text, float x, float y, float w, float h, float sizePx,
                   Color color, const std::string& align, float outlinePx, Color outlineColor) {
    const bool unseen = color.a == 0 && (outlinePx < 0.5f || outlineColor.a == 0);
    if (text.empty() || sizePx < 2.0f || unseen) return;
    TextPicture* picture = TextPictureOf(text, static_cast<int>(std::lround(sizePx)), color,
                                         static_cast<int>(std::lround(outlinePx)), outlineColor);
    if (!picture) return;
    float left = x + (w - picture->width) * 0.5f;
    if (align == "left") left = x;
    if (align == "right") left = x + w - picture->width;
    const SDL_Point at{static_cast<int>(std::lround(left)),
                       static_cast<int>(std::lround(y + (h - picture->height) * 0.5f))};
    picture->picture->Draw(list_, at, {});
}

void Painter::Present() {
    if (list_.Draw(renderer_)) SDL_RenderPresent(renderer_);
    ++frame_;
    // A decoded image is kept while pictures are being scaled from it (a window being
    // resized, a picture growing), then dropped; one that cannot be read stays known.
    std::erase_if(sources_, [this](const auto& entry) {
        return entry.second.surface && frame_ - entry.second.lastUsed > kFramesUnusedBeforeDropped;
    });
    const auto unused = [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kFramesUnusedBeforeDropped;
    };
    std::size_t dropped = 0;
    if (scaled_.made.size() > kScaledPicturesKept) dropped += std::erase_if(scaled_.made, unused);
    if (rounded_.made.size() > kScaledPicturesKept) dropped += std::erase_if(rounded_.made, unused);
    const auto broken = [this](const auto& entry) { return entry.second.last < frame_ - 1; };
    std::erase_if(scaled_.tints, broken);
    std::erase_if(rounded_.tints, broken);
    if (texts_.size() >= kTextsKept) {
        dropped += std::erase_if(texts_, [this](const auto& entry) {
            return frame_ - entry.second.lastUsed >= kFramesUnusedBeforeDropped;
        });
    }
    // A new texture may take a dropped one's place and look like it to the draw list.
    if (dropped > 0) list_.Forget();
}

void Painter::Redraw() {
    list_.Forget();
}

}  // namespace engine
