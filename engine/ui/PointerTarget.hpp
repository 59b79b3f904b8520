#pragma once
// A user-interface component that fingers and the mouse can press. The pointer that
// pressed it stays with it until lifted, even when it slides off.
#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual bool WantsPointer(Vec2 canvasPoint, const Canvas& canvas) const = 0;
    virtual void PointerDown(std::int64_t pointer, Vec2 canvasPoint, const Canvas& canvas) = 0;
    virtual void PointerMove(std::int64_t pointer, Vec2 canvasPoint, const Canvas& canvas) = 0;
    virtual void PointerUp(std::int64_t pointer, Vec2 canvasPoint, const Canvas& canvas) = 0;
};

}  // namespace engine
