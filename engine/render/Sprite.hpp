#pragma once
// A picture on a scene object: one frame of a tileset (or a whole image), drawn at the
// object's size around its position and turned, scaled and mirrored with it.
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tiled/Tileset.hpp"

namespace engine {

class Sprite : public Component {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    int frame() const { return frame_; }
    void SetFrame(int frame) { frame_ = frame; }
    const Tileset* tileset() const { return tileset_.get(); }
    void SetTileset(std::shared_ptr<const Tileset> tileset) { tileset_ = std::move(tileset); }
    const std::string& image() const { return image_.path; }
    bool flipX() const { return flipX_; }
    Color color() const { return color_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    int sortingOrder() const { return sortingOrder_; }

  private:
    std::shared_ptr<const Tileset> tileset_;
    FilePath image_;
    int frame_ = 0;
    bool flipX_ = false;
    Color color_;
    float alpha_ = 1.0f;
    int sortingOrder_ = 0;
};

}  // namespace engine
