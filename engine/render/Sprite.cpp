/*
 * Binds a sprite's fields to the schema and rejects combinations that name no single picture.
 */
#include "engine/render/Sprite.hpp"

#include "engine/scene/Schema.hpp"

namespace engine {

void Sprite::Describe(Schema& schema) {
    schema.Field("tileset", tileset_);
    schema.Field("image", image_);
    schema.Field("frame", frame_);
    schema.Field("flipX", flipX_);
    schema.Field("color", color_);
    schema.Field("sortingOrder", sortingOrder_);
}

std::string Sprite::CheckFields() const {
    // The two sides are equal when both sources are given or neither is, so exactly one passes.
    if (!tileset_ == image_.empty()) return "give either a tileset or an image";
    if (tileset_ && (frame_ < 0 || frame_ >= tileset_->tileCount)) {
        return "frame " + std::to_string(frame_) + " is not in the tileset";
    }
    return "";
}

}  // namespace engine
