#pragma once
// A set of physics layers, by bit: scene files name them, the physics world filters by them.

namespace engine {

struct LayerMask {
    unsigned bits = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

}  // namespace engine
