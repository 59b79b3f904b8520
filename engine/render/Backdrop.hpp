#pragma once
// A scenery image behind the level (sky, mountains, hills) that scrolls slower than the
// camera for depth, and may repeat left and right without end.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class Backdrop : public Component {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    const std::string& image() const { return image_.path; }
    float parallaxX() const { return parallaxX_; }
    float parallaxY() const { return parallaxY_; }
    bool repeatX() const { return repeatX_; }
    float opacity() const { return opacity_; }
    float scale() const { return scale_; }

  private:
    FilePath image_;
    float parallaxX_ = 1.0f;
    float parallaxY_ = 1.0f;
    bool repeatX_ = false;
    float opacity_ = 1.0f;
    float scale_ = 1.0f;
};

}  // namespace engine
