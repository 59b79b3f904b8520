#include "game/actors/EnemyKind.hpp"

namespace game {

const std::array<EnemyKind, 3>& EnemyKinds() {
    static const std::array<EnemyKind, 3> kinds{{
        {"SkeletonController", "skeletonPs", "deadSkeleton"},
        {"ZombieController", "zombiePs", "deadZombie"},
        {"GhostController", "ghostPs", "deadGhost", 0.2f, 1.6f},
    }};
    return kinds;
}

}  // namespace game
