#pragma once
// Places a user-interface object on the canvas: top-level objects keep their distance to
// the anchor's point of the screen (a corner, an edge's middle, the centre) or stretch
// with it; children sit relative to their parent.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

class UiElement : public Component {
  public:
    struct Rect {
        float x, y, w, h;  // top-left corner and size, canvas units
        bool Contains(Vec2 p, float margin = 0.0f) const {
            return p.x >= x - margin && p.x <= x + w + margin && p.y >= y - margin &&
                   p.y <= y + h + margin;
        }
        Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    };

    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    Rect CanvasRect(const Canvas& canvas) const;
    // Controls for touch only: faded out while a keyboard or a gamepad is in use.
    bool touchControl() const { return touchControl_; }

  private:
    Vec2 AnchorPoint() const;
    Vec2 Center(const Canvas& canvas) const;

    std::string anchor_ = "center";
    bool touchControl_ = false;
};

}  // namespace engine
