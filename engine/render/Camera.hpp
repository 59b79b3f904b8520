#pragma once
// The view into the world: it looks at its object's position and shows `size` world
// units above and below it; the screen's aspect decides how much shows to the sides.
// Its background, when given, replaces the scene's background colour.
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Camera : public Component {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    float size() const { return size_; }
    // Fully transparent (the default) means: use the scene's background.
    Color background() const { return background_; }

  private:
    float size_ = 5.0f;
    Color background_{0, 0, 0, 0};
};

}  // namespace engine
