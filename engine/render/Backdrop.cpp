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

// A copy of no width (or less) would never reach across the screen when repeated.
std::string Backdrop::CheckFields() const {
    return scale_ > 0 ? "" : "scale must be above 0";
}

}  // namespace engine
