#pragma once
// A picture or a plain coloured panel on the user interface. The picture is an image file,
// or one frame of a tileset (a character's pose, a butterfly's wing beat).
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

struct Tileset;

class UiImage : public Component {
  public:
    // Opacity (alpha × the colour's alpha, of 255) from which a picture counts as seen.
    static constexpr float kSeenAlpha = 40.0f;

    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    const std::string& image() const { return image_.path; }
    // The tileset whose frame is shown instead of `image`, or null.
    const Tileset* tileset() const { return tileset_.get(); }
    int frame() const { return frame_; }
    Color color() const { return color_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool preserveAspect() const { return preserveAspect_; }
    float cornerRadius() const { return cornerRadius_; }
    // Seen on the screen (not all but invisible) and not passed through: such a picture,
    // a panel or a dimmer, takes a finger's press from what it covers.
    bool StopsPointers() const {
        return blocksPointers_ && alpha_ * static_cast<float>(color_.a) >= kSeenAlpha;
    }

  private:
    FilePath image_;
    std::shared_ptr<const Tileset> tileset_;
    int frame_ = 0;
    Color color_;
    float alpha_ = 1.0f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.0f;
    // False for an overlay that fingers pass through (the screen's curtain as it fades).
    bool blocksPointers_ = true;
};

}  // namespace engine
