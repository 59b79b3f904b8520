#include "game/pickups/ScoreCounterKind.hpp"

namespace game {

const std::array<ScoreCounterKind, 4>& ScoreCounterKinds() {
    using C = RunState;
    static const std::array<ScoreCounterKind, 4> kinds{{
        {"CoinScoreManager", {"text"}, &C::totalCoins},
        {"DiamondScoreManager", {"text"}, &C::totalDiamonds},
        {"HeartScoreManager", {"text"}, &C::totalHearts},
        {"LevelScoreManager", {"text1", "text2", "text3"}, &C::level},
    }};
    return kinds;
}

}  // namespace game
