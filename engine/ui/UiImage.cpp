#include "engine/ui/UiImage.hpp"

#include "engine/scene/Schema.hpp"
#include "engine/tiled/Tileset.hpp"

namespace engine {

void UiImage::Describe(Schema& schema) {
    schema.Field("image", image_);
    schema.Field("tileset", tileset_);
    schema.Field("frame", frame_);
    schema.Field("color", color_);
    schema.Field("alpha", alpha_);
    schema.Field("preserveAspect", preserveAspect_);
    schema.Field("cornerRadius", cornerRadius_);
    schema.Field("blocksPointers", blocksPointers_);
}

std::string UiImage::CheckFields() const {
    if (!tileset_) return "";
    if (!image_.empty()) return "give either image or tileset, not both";
    // Frames count from 0, so a tileset of 8 accepts 0 to 7. Without a tileset, the early return
    // leaves `frame_` unchecked.
    if (frame_ < 0 || frame_ >= tileset_->tileCount) {
        return "frame " + std::to_string(frame_) + " is not in the tileset (0 to " +
               std::to_string(tileset_->tileCount - 1) + ")";
    }
    return "";
}

}  // namespace engine
