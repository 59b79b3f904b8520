#pragma once
// The user-interface canvas: screens are laid out on a 1280×720 reference and scaled to
// the window's height, so wider or narrower screens show more or less to the sides.
#include "engine/core/Math.hpp"

namespace engine {

struct Canvas {
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    Vec2 size;    // canvas units
    float scale;  // screen pixels per canvas unit

    static Canvas ForScreen(int width, int height) {
        const float h = height > 0 ? static_cast<float>(height) : 1.0f;
        return {{kReferenceHeight * static_cast<float>(width) / h, kReferenceHeight},
                h / kReferenceHeight};
    }
    Vec2 FromScreen(Vec2 screen) const { return {screen.x / scale, screen.y / scale}; }
};

}  // namespace engine
