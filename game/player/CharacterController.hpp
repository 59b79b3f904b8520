#pragma once
// The player character. Its class-wide fields are the game state that every screen
// shares and that outlives every scene load: the level, the currency totals, the
// pickups of the current attempt, the chosen character and the item effect flags.
#include <array>

#include "engine/scene/Component.hpp"

namespace engine {
class PreferenceStore;
class Log;
}  // namespace engine

namespace game {

class CharacterController : public engine::Component {
public:
    // Shared game state, with its values at program start.
    static inline int characterType = 3;  // 1 shows the boy; anything else the girl
    static inline int level = 1;
    static inline int totalCoins = 0;
    static inline int totalDiamonds = 0;
    static inline int totalHearts = 0;
    static inline int gatheredCoins = 0;
    static inline int gatheredDiamonds = 0;
    static inline int gatheredHearts = 0;
    // sparkle[n - 1]: character item n's particle effect plays while a level runs.
    static inline std::array<bool, 21> sparkle{};

    // Puts every class-wide field back to its program-start value (tests, new runs).
    static void ResetSharedState();
    // At program start: the banked totals and the reached level, where the store holds
    // them, so that screens visited before any level work on the player's real values.
    static void LoadBankedState(const engine::PreferenceStore& store, engine::Log& log);
};

}  // namespace game
