/*
 * Swings an object around a remembered rest position: Shake stores it and restarts the clock, and
 * Update places the object at rest plus a fading sine.
 */
#include "game/shop/PriceShake.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void PriceShake::Describe(engine::Schema& schema) {
    schema.Field("seconds", seconds);
    schema.Field("distance", distance);
    schema.Field("swings", swings);
}

std::string PriceShake::CheckFields() const {
    if (!(seconds > 0.0f)) return "seconds must be above 0";
    if (distance < 0.0f) return "distance must not be negative";
    return swings >= 1 ? "" : "swings must be at least 1";
}

void PriceShake::Shake() {
    // A restart in mid-swing keeps the old rest position; taking the displaced one would let the
    // object drift.
    if (!shaking_) rest_ = object().localPosition();
    shaking_ = true;
    elapsed_ = 0.0f;
}

void PriceShake::Update() {
    if (!shaking_) return;
    elapsed_ += DeltaTime();
    // The last frame clears this before offset runs, so the offset is 0 and the object lands
    // exactly at rest.
    shaking_ = elapsed_ < seconds;
    engine::Vec3 position = rest_;
    position.x += offset();
    object().SetLocalPosition(position);
}

float PriceShake::offset() const {
    if (!shaking_) return 0.0f;
    const float progress = elapsed_ / seconds;
    const float swing =
        std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(swings) * progress);
    return distance * swing * (1.0f - progress);
}

}  // namespace game
