/*
 * Declares the camera's two scene fields and rejects a size that is not above 0.
 */
#include "engine/render/Camera.hpp"

#include "engine/scene/Schema.hpp"

namespace engine {

void Camera::Describe(Schema& schema) {
    schema.Field("size", size_);
    schema.Field("background", background_);
}

std::string Camera::CheckFields() const {
    return size_ > 0 ? "" : "size must be above 0";
}

}  // namespace engine
