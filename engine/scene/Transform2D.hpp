#pragma once
// A 2D affine map, how an object's own coordinates land in the world:
// world = origin + x * axisX + y * axisY.
#include "engine/core/Math.hpp"

namespace engine {

struct Transform2D {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    Vec2 ApplyVector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
    Transform2D Then(const Transform2D& child) const;
    Vec2 Inverse(Vec2 world) const;
};

}  // namespace engine
