#pragma once
// The look a level is drawn in, as the level map shows it: levels 1 to 13 as they were
// authored (1 to 4 meadow, 5 to 7 forest, 8 to 10 desert, 11 to 13 snow at dusk), levels
// from 14 on in the look of
// the frame their generator picks.
namespace game {

enum class LevelLook { Meadow, Forest, Desert, Snow };
inline constexpr int kLevelLookCount = 4;

LevelLook LookOf(int level);

}  // namespace game
