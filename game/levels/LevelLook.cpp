#include "game/levels/LevelLook.hpp"

#include "game/levels/EndlessLevel.hpp"

namespace game {

namespace {

// The authored levels' looks in groups: the last level of each look.
constexpr int kLastMeadow = 4;
constexpr int kLastForest = 7;
constexpr int kLastDesert = 10;

}  // namespace

LevelLook LookOf(int level) {
    if (level >= EndlessLevel::kFirstLevel) {
        return static_cast<LevelLook>(EndlessLevel::FrameOf(level, kLevelLookCount));
    }
    if (level <= kLastMeadow) return LevelLook::Meadow;
    if (level <= kLastForest) return LevelLook::Forest;
    if (level <= kLastDesert) return LevelLook::Desert;
    return LevelLook::Snow;
}

}  // namespace game
