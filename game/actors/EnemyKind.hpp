#pragma once
// What sets one kind of enemy apart: the name levels give its component, the names of its
// two template fields and how it bobs. Everything else is alike: skeletons and zombies
// walk their ground; the ghost keeps to its path the same way, but its path is an
// invisible strip on the "Path" layer, off the ground, and it bobs up and down as it flies.
#include <array>

namespace game {

struct EnemyKind {
    const char* component;    // "SkeletonController"
    const char* effectField;  // "skeletonPs"
    const char* bodyField;    // "deadSkeleton"
    float bobHeight = 0.0f;   // world units above and below its line; 0 for walkers
    float bobSeconds = 1.0f;  // one bob up and down
};

// Skeleton, zombie and ghost.
const std::array<EnemyKind, 3>& EnemyKinds();

}  // namespace game
