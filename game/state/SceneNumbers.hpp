#pragma once
// Which scene number is which screen. Levels 1 to 13 play in the scenes of their own
// number; 14 to 17 are menu screens; level N from 14 upward plays in scene N + 4, so a
// level can never land on a menu screen.
#include <limits>

namespace game::scenes {

inline constexpr int kMainMenu = 0;
inline constexpr int kShop = 14;
inline constexpr int kSettings = 15;
inline constexpr int kCharacterChoice = 16;
inline constexpr int kRewards = 17;

inline constexpr int kLastLevelBelowMenus = 13;
inline constexpr int kMenuSceneCount = kRewards - kLastLevelBelowMenus;
// The highest level that still has a scene number.
inline constexpr int kHighestLevel = std::numeric_limits<int>::max() - kMenuSceneCount;

// The scene that plays `level`. Every load of a level goes through here.
constexpr int LevelScene(int level) {
    return level <= kLastLevelBelowMenus ? level : level + kMenuSceneCount;
}

// The level a scene plays, or 0 when the scene is not a level.
constexpr int LevelOfScene(int scene) {
    if (scene >= 1 && scene <= kLastLevelBelowMenus) return scene;
    if (scene > kRewards) return scene - kMenuSceneCount;
    return 0;
}

}  // namespace game::scenes
