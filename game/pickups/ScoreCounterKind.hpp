#pragma once
// What sets one on-screen counter apart: the name levels give its component, the names
// of its text fields and the shared number it shows.
#include <array>
#include <vector>

#include "game/state/RunState.hpp"

namespace game {

struct ScoreCounterKind {
    const char* component;                // "CoinScoreManager"
    std::vector<const char*> textFields;  // {"text"}, or {"text1", "text2", "text3"}
    int RunState::*value;                 // the number shown
};

// The coin, diamond and heart counters and the level counter.
const std::array<ScoreCounterKind, 4>& ScoreCounterKinds();

}  // namespace game
