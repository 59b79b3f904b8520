#pragma once
// Which way an actor faces, as its local rotation: turned −180° about y it is mirrored,
// its own x axis pointing left.
#include "engine/core/Math.hpp"

namespace test {

inline const engine::Vec3 kFacingLeft{0.0f, -180.0f, 0.0f};
inline const engine::Vec3 kFacingRight{};

}  // namespace test
