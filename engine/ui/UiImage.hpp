#pragma once
// A picture or a plain coloured panel on the user interface.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class UiImage : public Component {
public:
    void Describe(Schema& schema) override;

    const std::string& image() const { return image_.path; }
    void SetImage(const std::string& path) { image_.path = path; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool preserveAspect() const { return preserveAspect_; }
    float cornerRadius() const { return cornerRadius_; }

private:
    FilePath image_;
    Color color_;
    float alpha_ = 1.0f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.0f;
};

}  // namespace engine
