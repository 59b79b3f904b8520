#include "engine/render/Backdrop.hpp"

#include "engine/scene/Schema.hpp"

namespace engine {

void Backdrop::Describe(Schema& schema) {
    schema.Field("image", image_, Need::Required);
    schema.Field("parallaxX", parallaxX_);
    schema.Field("parallaxY", parallaxY_);
    schema.Field("repeatX", repeatX_);
    schema.Field("opacity", opacity_);
    schema.Field("scale", scale_);
}

}  // namespace engine
