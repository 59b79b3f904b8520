#pragma once
// Draws a scene: backdrops with parallax, tile layers, sprites and particles as the
// camera sees them, then the user interface on its canvas.
#include <string>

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

    void Draw(const Scene& scene, int width, int height);
    // A plain screen with a message, for when no scene could be loaded.
    void DrawMessage(const std::string& message, int width, int height);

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

    static const Camera* ActiveCamera(const Scene& scene);
    static View ViewOf(const Camera* camera, int width, int height);
    void DrawWorld(const Scene& scene, const View& view);
    // The pieces the world is drawn from.
    void DrawPiece(const TileLayer& tiles, const View& view);
    void DrawPiece(const Backdrop& backdrop, const View& view);
    void DrawPiece(const Sprite& sprite, const View& view);
    void DrawPiece(const ParticleEffect& effect, const View& view);
    void DrawInterface(const Scene& scene, const Canvas& canvas);
    void DrawElement(const SceneObject& object, const UiElement& element, const Canvas& canvas);
    void DrawUiImage(const UiImage& image, float x, float y, float w, float h, float scale);

    Painter& painter_;
    const Input& input_;
};

}  // namespace engine
