#include "engine/ui/UiText.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

void UiText::SetOn(const SceneObject* object, std::string text) {
    if (object == nullptr) return;
    if (auto* words = object->GetComponent<UiText>()) words->SetText(std::move(text));
}

void UiText::Describe(Schema& schema) {
    schema.Field("text", text_);
    schema.Field("fontSize", fontSize_);
    schema.Field("color", color_);
    schema.Field("align", align_);
    schema.Field("outline", outline_);
    schema.Field("outlineColor", outlineColor_);
}

std::string UiText::CheckFields() const {
    if (align_ != "left" && align_ != "center" && align_ != "right") {
        return "align must be left, center or right, not '" + align_ + "'";
    }
    // Exactly 400 passes and 0 fails; a NaN size fails both comparisons and is rejected too.
    return fontSize_ > 0 && fontSize_ <= 400 ? "" : "fontSize must be above 0 and at most 400";
}

}  // namespace engine
