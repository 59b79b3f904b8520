#include "engine/runtime/SceneRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <variant>

#include "engine/anim/ParticleEffect.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Backdrop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TileLayer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/Tileset.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {

// A float because it bounds the copy count before the conversion to int, so a tiny picture in a
// wide view cannot overflow it.
constexpr float kMostBackdropCopies = 4096.0f;
constexpr std::size_t kMostMessageLines = 8;

// `text` broken at spaces into lines of about `perLine` characters (a longer word is cut),
// at most `most` lines, the last ending in "..." when text is left over.
std::vector<std::string> WrappedLines(const std::string& text, std::size_t perLine,
                                      std::size_t most) {
    // With perLine 5, "the quick fox" gives "the", "quick" and "fox"; with `most` 2 it gives "the"
    // and "quick...". perLine must be positive or `at` never advances; DrawMessage passes at least
    // 20.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size() && lines.size() < most) {
        std::size_t end = std::min(text.size(), at + perLine);
        if (end < text.size()) {
            // The search includes position `end` itself, so a word that exactly fills the line
            // stays whole.
            const std::size_t space = text.rfind(' ', end);
            // A space at or before `at` would give an empty line and no progress, so in that case
            // the cut stays at perLine characters.
            if (space != std::string::npos && space > at) end = space;
        }
        lines.push_back(text.substr(at, end - at));
        // Skips the whole run of spaces so the next line starts on a word. When only spaces are
        // left, `at` jumps to the end and no "..." is added for them.
        at = text.find_first_not_of(' ', end);
        if (at == std::string::npos) at = text.size();
    }
    // The dots come on top of perLine, so the last line can be three characters longer than the
    // limit.
    if (at < text.size() && !lines.empty()) lines.back() += "...";
    return lines;
}

// Scales the alpha the colour already has: 200 at 0.5 becomes 100. The clamp comes before the cast
// because converting an out-of-range float to unsigned char is undefined.
Color WithAlpha(Color color, float alpha) {
    color.a = static_cast<unsigned char>(std::clamp(color.a * alpha, 0.0f, 255.0f));
    return color;
}

// The whole pixels a rectangle covers, edges rounded.
SDL_Rect PixelRect(float x, float y, float w, float h) {
    // The size is the difference of two rounded edges, not a rounded width, so touching rectangles
    // share an edge. With x 10.4 and w 5.3 the edges are 10 and 16, and a neighbour starting at
    // 15.7 also begins at 16.
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + w)) - left,
            static_cast<int>(std::lround(y + h)) - top};
}

// Keeps alpha and does not clamp, so the factor has to lie in 0..1; 0.8 turns 255 into 204.
Color Darker(Color color, float factor) {
    return {static_cast<unsigned char>(color.r * factor),
            static_cast<unsigned char>(color.g * factor),
            static_cast<unsigned char>(color.b * factor), color.a};
}

// Where one frame of a tileset lies in its texture, in texture coordinates (0..1); the
// whole texture without a tileset.
struct FrameUv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Vec2 pixels;  // the frame's size in pixels
};

// A frame at x 32, 16 wide, in a texture 128 wide spans u 0.25 to 0.375. The texture size must not
// be zero when there is a tileset, since it is the divisor.
FrameUv FrameOf(const Tileset* tileset, int frame, Vec2 textureSize) {
    if (!tileset) return {0, 0, 1, 1, textureSize};
    const auto rect = tileset->FrameRect(frame);
    return {rect.x / textureSize.x,
            rect.y / textureSize.y,
            (rect.x + rect.w) / textureSize.x,
            (rect.y + rect.h) / textureSize.y,
            {static_cast<float>(rect.w), static_cast<float>(rect.h)}};
}

}  // namespace

// Both arguments are kept by reference and must outlive the renderer.
SceneRenderer::SceneRenderer(Painter& painter, const Input& input)
    : painter_(painter), input_(input) {}

// The first camera on an active object wins, in the order FindComponents gives them. Null is a
// valid result, which ViewOf and Draw both handle.
const Camera* SceneRenderer::ActiveCamera(const Scene& scene) {
    for (Camera* candidate : scene.FindComponents<Camera>()) {
        if (candidate->object().activeInHierarchy()) return candidate;
    }
    return nullptr;
}

SceneRenderer::View SceneRenderer::ViewOf(const Camera* camera, int width, int height) {
    // The camera's size is half the visible height in world units: size 5 on a screen 720 high
    // gives 72 pixels per unit, 10 units from top to bottom. The width plays no part, so a wider
    // window shows more at the sides.
    const float size = camera ? camera->size() : 5.0f;
    const Vec2 center = camera ? camera->object().position().xy() : Vec2{};
    return {center, static_cast<float>(height) / (2.0f * size), width, height};
}

void SceneRenderer::Draw(const Scene& scene, int width, int height) {
    const Camera* camera = ActiveCamera(scene);
    const View view = ViewOf(camera, width, height);
    if (scene.load() != preloaded_) Preload(scene, view);
    painter_.BeginFrame(width, height);
    const std::vector<WorldItem> items = WorldItems(scene);
    // Under an opaque sky that fills the screen, clearing first would only be overdrawn.
    const auto* sky = items.empty() ? nullptr : std::get_if<const Backdrop*>(&items.front().piece);
    if (!sky || !CoversView(**sky, view)) {
        const bool ownBackground = camera && camera->background().a > 0;
        painter_.Clear(ownBackground ? camera->background() : scene.background());
    }
    for (const WorldItem& item : items) {
        std::visit([&](const auto* piece) { DrawPiece(*piece, view); }, item.piece);
    }
    DrawInterface(scene, Canvas::ForScreen(width, height));
}

// Every image the scene's shown objects name, decoded together before its first frame; the
// backdrops scaled there too, to the size this view shows them at.
void SceneRenderer::Preload(const Scene& scene, const View& view) {
    preloaded_ = scene.load();
    std::vector<std::string> files;
    std::map<std::string, Painter::DrawnSize> whole;
    const auto add = [&files](const std::string& file) {
        if (!file.empty()) files.push_back(file);
    };
    const auto addBackdrop = [&](const Backdrop& backdrop) {
        add(backdrop.image());
        whole.emplace(backdrop.image(), [&backdrop, view](Vec2 imageSize) {
            const SDL_Rect pixels = CopiesOf(backdrop, view, imageSize).pixels;
            return SDL_Point{pixels.w, pixels.h};
        });
    };
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            const Component* c = component.get();
            if (auto* backdrop = dynamic_cast<const Backdrop*>(c)) addBackdrop(*backdrop);
            if (auto* layer = dynamic_cast<const TileLayer*>(c); layer && layer->tiles()) {
                for (const auto& use : layer->tiles()->tilesets) add(use.tileset->image);
            }
            if (auto* sprite = dynamic_cast<const Sprite*>(c)) {
                add(sprite->tileset() ? sprite->tileset()->image : sprite->image());
            }
            if (auto* effect = dynamic_cast<const ParticleEffect*>(c)) add(effect->texture());
            if (auto* image = dynamic_cast<const UiImage*>(c)) {
                add(image->tileset() ? image->tileset()->image : image->image());
            }
            if (auto* button = dynamic_cast<const UiButton*>(c)) {
                add(button->image());
                add(button->pressedImage());
                add(button->disabledImage());
            }
        }
    }
    painter_.Preload(files, whole);
}

// At canvas scale 1 on a 1280 by 720 screen the box is 280 wide at x 500, with its top at 446.4.
// DrawMessage takes its box from here too, so the picture and the press test cannot drift apart.
SceneRenderer::Box SceneRenderer::MessageButton(int width, int height) {
    const Canvas canvas = Canvas::ForScreen(width, height);
    const float w = 280 * canvas.scale, h = 84 * canvas.scale;
    return {(static_cast<float>(width) - w) * 0.5f, static_cast<float>(height) * 0.62f, w, h};
}

void SceneRenderer::DrawMessage(const std::string& message, int width, int height,
                                const std::string& button) {
    painter_.BeginFrame(width, height);
    painter_.Clear({40, 44, 60, 255});
    const Canvas canvas = Canvas::ForScreen(width, height);
    const Color white{255, 255, 255, 255};
    const float textSize = 34 * canvas.scale, lineHeight = 46 * canvas.scale;
    const float textWidth = width - 80 * canvas.scale;
    // The font's letters average about half their size in width.
    const auto perLine = static_cast<std::size_t>(std::max(20.0f, textWidth / (textSize * 0.5f)));
    const std::vector<std::string> lines = WrappedLines(message, perLine, kMostMessageLines);
    const float textBottom = button.empty() ? static_cast<float>(height) : height * 0.58f;
    float y = (textBottom - lineHeight * static_cast<float>(lines.size())) * 0.5f;
    for (const std::string& line : lines) {
        painter_.Text(line, 40 * canvas.scale, y, textWidth, lineHeight, textSize, white, "center",
                      0, {});
        y += lineHeight;
    }
    if (!button.empty()) {
        const Box box = MessageButton(width, height);
        painter_.FillRoundedRect(box.x, box.y, box.w, box.h, 20 * canvas.scale, {255, 183, 3, 255});
        painter_.Text(button, box.x, box.y, box.w, box.h, 34 * canvas.scale, white, "center",
                      3 * canvas.scale, {120, 70, 0, 255});
    }
}

// Does not clear, so the picture below the strip stays. The notice goes to the painter as one
// piece, without the wrapping DrawMessage does.
void SceneRenderer::DrawNotice(const std::string& notice, int width, int height) {
    const Canvas canvas = Canvas::ForScreen(width, height);
    const float h = 40 * canvas.scale;
    painter_.FillRect(0, 0, static_cast<float>(width), h, {150, 30, 30, 220});
    painter_.Text(notice, 16 * canvas.scale, 0, width - 32 * canvas.scale, h, 20 * canvas.scale,
                  {255, 255, 255, 255}, "center", 0, {});
}

void SceneRenderer::DrawCard(const std::string& title, const std::string& line, int width,
                             int height) {
    painter_.BeginFrame(width, height);
    painter_.Clear({29, 42, 58, 255});
    // Sized by the width, the short side of a window taller than wide.
    const float unit = static_cast<float>(width) / 100.0f;
    const float w = 84 * unit, h = 56 * unit;
    const float x = (width - w) / 2, y = (height - h) / 2;
    painter_.FillRoundedRect(x, y, w, h, 6 * unit, {255, 246, 228, 255});
    painter_.Text(title, x, y + 8 * unit, w, 18 * unit, 9 * unit, {107, 68, 38, 255}, "center", 0,
                  {});
    painter_.Text(line, x + 4 * unit, y + 28 * unit, w - 8 * unit, 20 * unit, 7.5f * unit,
                  {156, 122, 82, 255}, "center", 0, {});
}

std::vector<SceneRenderer::WorldItem> SceneRenderer::WorldItems(const Scene& scene) {
    std::vector<WorldItem> items;
    const auto& objects = scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& object = *objects[i];
        // Objects with a UiElement are left to DrawInterface, together with any particle effect
        // they carry; taking them here as well would draw that effect twice.
        if (!object.activeInHierarchy() || object.GetComponent<UiElement>()) continue;
        for (const auto& component : object.components()) {
            const Component* c = component.get();
            if (auto* backdrop = dynamic_cast<const Backdrop*>(c)) {
                // The fixed orders, -1000 for backdrops and 0 for tile layers, share one scale
                // with the sorting orders of sprites and effects. A sprite at -1 lies between sky
                // and tiles; one at 0 goes over or under a tile layer by object index.
                items.push_back({-1000, i, backdrop});
            } else if (auto* tiles = dynamic_cast<const TileLayer*>(c)) {
                items.push_back({0, i, tiles});
            } else if (auto* sprite = dynamic_cast<const Sprite*>(c)) {
                items.push_back({sprite->sortingOrder(), i, sprite});
            } else if (auto* effect = dynamic_cast<const ParticleEffect*>(c)) {
                items.push_back({effect->sortingOrder(), i, effect});
            }
        }
    }
    // Several components of one object have the same index, and may have the same order; the
    // stable sort then keeps them in component order.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    return items;
}

void SceneRenderer::DrawPiece(const TileLayer& layer, const View& view) {
    const TileLayerData* tiles = layer.tiles();
    if (!tiles) return;
    const Vec2 origin = layer.object().position().xy();
    // Only the tiles the camera sees.
    const float halfW = view.width * 0.5f / view.pixelsPerUnit + 1;
    const float halfH = view.height * 0.5f / view.pixelsPerUnit + 1;
    const int firstColumn =
        std::max(0, static_cast<int>(std::floor(view.center.x - halfW - origin.x)));
    const int lastColumn =
        std::min(tiles->width - 1, static_cast<int>(std::ceil(view.center.x + halfW - origin.x)));
    const int firstRow = std::max(
        0, static_cast<int>(std::floor(tiles->height - (view.center.y + halfH - origin.y))));
    const int lastRow =
        std::min(tiles->height - 1,
                 static_cast<int>(std::ceil(tiles->height - (view.center.y - halfH - origin.y))));
    const Color tint = WithAlpha({255, 255, 255, 255}, tiles->opacity);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::uint32_t raw = tiles->gids[row * tiles->width + column];
            const std::uint32_t gid = raw & TileLayerData::kGidMask;
            const TileLayerData::TilesetUse* use = TileLayerData::TilesetOf(tiles->tilesets, gid);
            if (!use) continue;
            const auto rect = use->tileset->FrameRect(static_cast<int>(gid - use->firstGid));
            // Whole-pixel edges shared by neighbours keep seams shut.
            const Vec2 topLeft =
                view.ToScreen(origin + Vec2{float(column), float(tiles->height - row)});
            const Vec2 bottomRight =
                view.ToScreen(origin + Vec2{float(column + 1), float(tiles->height - row - 1)});
            const int x0 = static_cast<int>(std::lround(topLeft.x));
            const int y0 = static_cast<int>(std::lround(topLeft.y));
            const SDL_Rect to{x0, y0, static_cast<int>(std::lround(bottomRight.x)) - x0,
                              static_cast<int>(std::lround(bottomRight.y)) - y0};
            painter_.Frame(use->tileset->image, {rect.x, rect.y, rect.w, rect.h}, to,
                           (raw & TileLayerData::kFlipHorizontal) != 0, tint);
        }
    }
}

SceneRenderer::BackdropCopies SceneRenderer::CopiesOf(const Backdrop& backdrop, const View& view) {
    return CopiesOf(backdrop, view, painter_.ImageSize(backdrop.image()));
}

SceneRenderer::BackdropCopies SceneRenderer::CopiesOf(const Backdrop& backdrop, const View& view,
                                                      Vec2 px) {
    if (px.x <= 0 || px.y <= 0) return {};
    const float scale = backdrop.scale() / AssetLibrary::kPixelsPerUnit;
    const Vec2 size{px.x * scale, px.y * scale};
    const Vec2 anchor = backdrop.object().position().xy();
    // Layers further away follow the camera more, so they seem to move less.
    const Vec2 topLeft{anchor.x + view.center.x * (1.0f - backdrop.parallaxX()),
                       anchor.y + view.center.y * (1.0f - backdrop.parallaxY())};
    const float viewLeft = view.center.x - view.width * 0.5f / view.pixelsPerUnit;
    const float viewRight = view.center.x + view.width * 0.5f / view.pixelsPerUnit;
    BackdropCopies copies{topLeft.x, topLeft.y, size.x, 1, {}};
    if (backdrop.repeatX()) {
        copies.left -= std::ceil((copies.left - viewLeft) / size.x) * size.x;
        // Counted rather than stepped: a narrow copy added to a far-off coordinate may not
        // move it at all, and a screen needs only so many copies.
        copies.count = static_cast<int>(
            std::clamp(std::ceil((viewRight - copies.left) / size.x), 1.0f, kMostBackdropCopies));
    }
    const Vec2 a = view.ToScreen({copies.left, topLeft.y});
    const Vec2 b = view.ToScreen({copies.left + size.x, topLeft.y - size.y});
    // Every copy has the same whole-pixel size, so one scaled picture serves them all;
    // copies overlap by a pixel so no gap opens between them.
    copies.pixels = {static_cast<int>(std::floor(a.x)), static_cast<int>(std::lround(a.y)),
                     static_cast<int>(std::ceil(b.x - a.x)) + 1,
                     static_cast<int>(std::lround(b.y - a.y))};
    return copies;
}

bool SceneRenderer::CoversView(const Backdrop& backdrop, const View& view) {
    // A single copy might not span the width, and a translucent one lets the clear colour through,
    // so both are ruled out before any measuring.
    if (!backdrop.repeatX() || backdrop.opacity() < 1.0f) return false;
    const BackdropCopies copies = CopiesOf(backdrop, view);
    // Repetition takes care of the width, so only top and bottom are compared: y -5 with height
    // 730 covers a view 720 high.
    return copies.count > 0 && copies.pixels.y <= 0 &&
           copies.pixels.y + copies.pixels.h >= view.height && painter_.IsOpaque(backdrop.image());
}

void SceneRenderer::DrawPiece(const Backdrop& backdrop, const View& view) {
    const BackdropCopies copies = CopiesOf(backdrop, view);
    const Color tint = WithAlpha({255, 255, 255, 255}, backdrop.opacity());
    for (int copy = 0; copy < copies.count; ++copy) {
        // Multiplied from the first copy rather than added up step by step, so rounding errors do
        // not grow along the row.
        const float x = copies.left + copies.width * static_cast<float>(copy);
        SDL_Rect to = copies.pixels;
        // Only x differs between copies. The floor matches the one in CopiesOf, and the extra
        // pixel of width made there covers the joint.
        to.x = static_cast<int>(std::floor(view.ToScreen({x, 0}).x));
        painter_.Picture(backdrop.image(), to, tint);
    }
}

void SceneRenderer::DrawPiece(const Sprite& sprite, const View& view) {
    const Tileset* tileset = sprite.tileset();
    const std::string& file = tileset ? tileset->image : sprite.image();
    const SceneObject& object = sprite.object();
    const Transform2D transform = object.WorldTransform();
    const Vec2 half = object.size() * 0.5f;
    const Vec2 local[4] = {
        {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = view.ToScreen(transform.Apply(local[i]));
    const Color tint = WithAlpha(sprite.color(), sprite.alpha());
    // Upright (the usual case), it is a frame scaled once and copied 1:1.
    const bool upright = std::abs(corners[0].y - corners[1].y) < 0.01f &&
                         std::abs(corners[0].x - corners[3].x) < 0.01f &&
                         corners[3].y > corners[0].y;
    if (upright) {
        const bool mirrored = (corners[1].x < corners[0].x) != sprite.flipX();
        const float left = std::min(corners[0].x, corners[1].x);
        const SDL_Rect to = PixelRect(left, corners[0].y, std::abs(corners[1].x - corners[0].x),
                                      corners[3].y - corners[0].y);
        SDL_Rect frame{0, 0, 0, 0};
        if (tileset) {
            const auto rect = tileset->FrameRect(sprite.frame());
            frame = {rect.x, rect.y, rect.w, rect.h};
        }
        painter_.Frame(file, frame, to, mirrored, tint);
        return;
    }
    SDL_Texture* texture = painter_.Texture(file);
    if (!texture) return;
    FrameUv uv = FrameOf(tileset, sprite.frame(), painter_.TextureSize(texture));
    if (sprite.flipX()) std::swap(uv.u0, uv.u1);
    painter_.Quad(texture, corners, uv.u0, uv.v0, uv.u1, uv.v1, tint);
}

void SceneRenderer::DrawPiece(const ParticleEffect& effect, const View& view) {
    DrawParticles(effect, view.pixelsPerUnit, [&view](Vec2 at) { return view.ToScreen(at); });
}

// Shared by world and interface: `toScreen` places the centres while pixelsPerUnit sizes the
// squares, so a caller has to give both the same scale.
void SceneRenderer::DrawParticles(const ParticleEffect& effect, float pixelsPerUnit,
                                  const std::function<Vec2(Vec2)>& toScreen) {
    SDL_Texture* texture = painter_.Texture(effect.texture());
    if (!texture) return;
    for (const auto& particle : effect.particles()) {
        // The share of its life a particle has used: age 1.5 of 2 gives 0.75. The cap holds an
        // overdue particle at its final size and colour.
        const float t = std::min(1.0f, particle.age / particle.life);
        const float half = effect.SizeAt(t) * 0.5f * pixelsPerUnit;
        const Vec2 center = toScreen(particle.position);
        // The corners are turned in screen space, where y points down, so a positive angle turns
        // the picture clockwise.
        const float c = std::cos(particle.angle), s = std::sin(particle.angle);
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = center + Vec2{offsets[i].x * c - offsets[i].y * s,
                                       offsets[i].x * s + offsets[i].y * c};
        }
        painter_.Quad(texture, corners, 0, 0, 1, 1, effect.ColorAt(t));
    }
}

void SceneRenderer::DrawInterface(const Scene& scene, const Canvas& canvas) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const UiElement* element = object->GetComponent<UiElement>();
        if (!element) continue;
        const float opacity = element->touchControl() ? input_.touchControlsOpacity() : 1.0f;
        if (opacity <= 0.0f) continue;
        DrawElement(*object, *element, canvas, opacity);
    }
}

void SceneRenderer::DrawElement(const SceneObject& object, const UiElement& element,
                                const Canvas& canvas, float opacity) {
    UiElement::Rect rect = element.CanvasRect(canvas);
    const float k = canvas.scale;
    const float x = rect.x * k, y = rect.y * k, w = rect.w * k, h = rect.h * k;
    if (const auto* image = object.GetComponent<UiImage>()) {
        DrawUiImage(*image, x, y, w, h, k, opacity);
    }
    if (const auto* button = object.GetComponent<UiButton>()) {
        std::string file = button->image();
        Color tint{255, 255, 255, 255};
        if (!button->interactable()) {
            if (!button->disabledImage().empty())
                file = button->disabledImage();
            else
                tint = {150, 150, 150, 200};
        } else if (button->pressed()) {
            if (!button->pressedImage().empty())
                file = button->pressedImage();
            else
                tint = Darker(tint, 0.8f);
        }
        if (!file.empty()) painter_.Picture(file, PixelRect(x, y, w, h), WithAlpha(tint, opacity));
    }
    if (const auto* text = object.GetComponent<UiText>()) {
        painter_.Text(text->text(), x, y, w, h, text->fontSize() * k,
                      WithAlpha(text->color(), opacity), text->align(), text->outline() * k,
                      WithAlpha(text->outlineColor(), opacity));
    }
    if (const auto* effect = object.GetComponent<ParticleEffect>()) {
        DrawUiParticles(*effect, x + w * 0.5f, y + h * 0.5f, k);
    }
}

// On the interface a particle effect bursts from its element's centre; its distances are
// canvas units, y up as in the world.
void SceneRenderer::DrawUiParticles(const ParticleEffect& effect, float centerX, float centerY,
                                    float scale) {
    // Particle positions are world coordinates, so the object's own position is subtracted and
    // only the distance from it counts. At scale 2 and centerY 300, a particle 10 units above its
    // object lands at y 280.
    const Vec2 origin = effect.object().position().xy();
    DrawParticles(effect, scale, [&](Vec2 at) {
        return Vec2{centerX + (at.x - origin.x) * scale, centerY - (at.y - origin.y) * scale};
    });
}

void SceneRenderer::DrawUiImage(const UiImage& image, float x, float y, float w, float h,
                                float scale, float opacity) {
    const Color tint = WithAlpha(image.color(), image.alpha() * opacity);
    const Tileset* tileset = image.tileset();
    if (!tileset && image.image().empty()) {
        painter_.FillRoundedRect(x, y, w, h, image.cornerRadius() * scale, tint);
        return;
    }
    const std::string& file = tileset ? tileset->image : image.image();
    const Vec2 imageSize = painter_.ImageSize(file);
    if (imageSize.x <= 0 || imageSize.y <= 0) return;
    const FrameUv uv = FrameOf(tileset, image.frame(), imageSize);
    const Vec2 shown = uv.pixels;
    float drawW = w, drawH = h;
    if (image.preserveAspect()) {
        const float fit = std::min(w / shown.x, h / shown.y);
        drawW = shown.x * fit;
        drawH = shown.y * fit;
    }
    const float left = x + (w - drawW) * 0.5f, top = y + (h - drawH) * 0.5f;
    SDL_Rect frame{0, 0, 0, 0};
    if (tileset) {
        const auto rect = tileset->FrameRect(image.frame());
        frame = {rect.x, rect.y, rect.w, rect.h};
    }
    painter_.Frame(file, frame, PixelRect(left, top, drawW, drawH), false, tint);
}

}  // namespace engine
