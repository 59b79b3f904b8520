#pragma once
// What sets one kind of walking enemy apart: the name levels give its component and the
// names of its two template fields. Everything else about skeletons and zombies is alike.
#include <array>

namespace game {

struct EnemyKind {
    const char* component;    // "SkeletonController"
    const char* effectField;  // "skeletonPs"
    const char* bodyField;    // "deadSkeleton"
};

// Skeleton and zombie.
const std::array<EnemyKind, 2>& EnemyKinds();

}  // namespace game
