/*
 * Holds the enemy rows in a function static, so references to them last beyond the call.
 */
#include "game/actors/EnemyKind.hpp"

namespace game {

const std::array<EnemyKind, 2>& EnemyKinds() {
    static const std::array<EnemyKind, 2> kinds{{
        {"SkeletonController", "skeletonPs", "deadSkeleton"},
        {"ZombieController", "zombiePs", "deadZombie"},
    }};
    return kinds;
}

}  // namespace game
