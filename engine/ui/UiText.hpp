#pragma once
// A line of text on the user interface, drawn with the game's font.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class UiText : public Component {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Sets the text of `object`'s UiText; nothing for no object, or one that shows no text.
    static void SetOn(const SceneObject* object, std::string text);
    float fontSize() const { return fontSize_; }
    Color color() const { return color_; }
    const std::string& align() const { return align_; }
    float outline() const { return outline_; }
    Color outlineColor() const { return outlineColor_; }

  private:
    std::string text_;
    float fontSize_ = 36.0f;
    Color color_{255, 255, 255, 255};
    std::string align_ = "center";
    float outline_ = 0.0f;
    Color outlineColor_{40, 30, 30, 255};
};

}  // namespace engine
