#include "engine/ui/UiImage.hpp"

#include "engine/scene/Schema.hpp"

namespace engine {

void UiImage::Describe(Schema& schema) {
    schema.Field("image", image_);
    schema.Field("color", color_);
    schema.Field("alpha", alpha_);
    schema.Field("preserveAspect", preserveAspect_);
    schema.Field("cornerRadius", cornerRadius_);
}

}  // namespace engine
