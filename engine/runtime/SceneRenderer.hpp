#pragma once
// Draws a scene: backdrops with parallax, tile layers, sprites and particles as the
// camera sees them, then the user interface on its canvas; the painter draws it all when
// the frame is presented (Painter::Present).
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Painter.hpp"

namespace engine {

class Scene;
class SceneObject;
class Input;
class TileLayer;
class Backdrop;
class Camera;
class Sprite;
class ParticleEffect;
class UiElement;
class UiImage;
struct Canvas;

class SceneRenderer {
  public:
    SceneRenderer(Painter& painter, const Input& input);

    // A screen-space box, in pixels from the top-left corner.
    struct Box {
        float x, y, w, h;
        bool Contains(Vec2 point) const {
            return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h;
        }
    };

    void Draw(const Scene& scene, int width, int height);
    // A plain screen with a message and one button under it, for when a scene could not be
    // loaded; an empty `button` draws none.
    void DrawMessage(const std::string& message, int width, int height,
                     const std::string& button = "");
    // Where DrawMessage puts its button, for telling whether a press hit it.
    static Box MessageButton(int width, int height);
    // A small line of text in a strip along the top of the screen, over whatever is drawn.
    void DrawNotice(const std::string& notice, int width, int height);
    // A card in the middle of a plain screen: a title and a line below it (a window the
    // game cannot lay out, such as one taller than wide).
    void DrawCard(const std::string& title, const std::string& line, int width, int height);

  private:
    struct View {
        Vec2 center;
        float pixelsPerUnit;
        int width, height;
        Vec2 ToScreen(Vec2 world) const {
            return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
                    height * 0.5f - (world.y - center.y) * pixelsPerUnit};
        }
    };

    // One piece of the world to draw, sorted by drawing order and then creation order.
    struct WorldItem {
        int order;
        std::size_t index;
        std::variant<const Backdrop*, const TileLayer*, const Sprite*, const ParticleEffect*> piece;
    };
    // Where a backdrop's copies fall: world left edge and width of the first copy, how
    // many, and the first one's rectangle on screen.
    struct BackdropCopies {
        float left = 0, top = 0, width = 0;
        int count = 0;
        SDL_Rect pixels{0, 0, 0, 0};
    };

    static const Camera* ActiveCamera(const Scene& scene);
    static View ViewOf(const Camera* camera, int width, int height);
    static std::vector<WorldItem> WorldItems(const Scene& scene);
    void Preload(const Scene& scene, const View& view);
    BackdropCopies CopiesOf(const Backdrop& backdrop, const View& view);
    // The same for an image of `imageSize` pixels.
    static BackdropCopies CopiesOf(const Backdrop& backdrop, const View& view, Vec2 imageSize);
    // Whether the backdrop alone hides the whole view behind opaque pixels.
    bool CoversView(const Backdrop& backdrop, const View& view);
    // The pieces the world is drawn from.
    void DrawPiece(const TileLayer& tiles, const View& view);
    void DrawPiece(const Backdrop& backdrop, const View& view);
    void DrawPiece(const Sprite& sprite, const View& view);
    void DrawPiece(const ParticleEffect& effect, const View& view);
    void DrawParticles(const ParticleEffect& effect, float pixelsPerUnit,
                       const std::function<Vec2(Vec2)>& toScreen);
    void DrawInterface(const Scene& scene, const Canvas& canvas);
    // `opacity` fades the element as a whole (the touch controls while keys or a pad play).
    void DrawElement(const SceneObject& object, const UiElement& element, const Canvas& canvas,
                     float opacity);
    void DrawUiImage(const UiImage& image, float x, float y, float w, float h, float scale,
                     float opacity);
    void DrawUiParticles(const ParticleEffect& effect, float centerX, float centerY, float scale);

    Painter& painter_;
    const Input& input_;
    // The load of the scene whose images were last decoded together (0: none yet).
    std::uint64_t preloaded_ = 0;
};

}  // namespace engine
