/*
 * Composes 2D affine maps and maps world points back.
 */
#include "engine/scene/Transform2D.hpp"

namespace engine {

Transform2D Transform2D::Then(const Transform2D& child) const {
    // Axes are directions, so origin must not shift them.
    return {Apply(child.origin), ApplyVector(child.axisX), ApplyVector(child.axisY)};
}

Vec2 Transform2D::Inverse(Vec2 world) const {
    const Vec2 d = world - origin;
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    // A zero scale gives det 0, which cannot be divided by.
    if (det == 0.0f) return {0, 0};
    return {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
}

}  // namespace engine
