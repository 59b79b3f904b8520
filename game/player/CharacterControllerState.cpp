#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

void CharacterController::ResetSharedState() {
    characterType = 3;
    level = 1;
    totalCoins = totalDiamonds = totalHearts = 0;
    gatheredCoins = gatheredDiamonds = gatheredHearts = gatheredSecrets = 0;
    sparkle.fill(false);
}

// The pointers lead to static fields, so writing through the returned copy changes the shared
// totals themselves.
std::array<std::pair<const char*, int*>, 3> CharacterController::BankedTotals() {
    return {{{keys::kTotalCoins, &totalCoins},
             {keys::kTotalDiamonds, &totalDiamonds},
             {keys::kTotalHearts, &totalHearts}}};
}

void CharacterController::LoadBankedState(const engine::PreferenceStore& store, engine::Log& log) {
    for (const auto& [key, field] : BankedTotals()) {
        // A key the store lacks leaves the field untouched, whatever GetInt would return for it.
        if (store.HasKey(key)) *field = store.GetInt(key);
    }
    LoadStoredLevel(store, log);
}

void CharacterController::LoadStoredLevel(const engine::PreferenceStore& store, engine::Log& log) {
    if (!store.HasKey(keys::kPlayerLevel)) return;
    const int stored = store.GetInt(keys::kPlayerLevel);
    if (stored >= 1 && stored <= scenes::kHighestLevel) {
        level = stored;
    } else {
        // With a stored 0, `level` keeps its current value, and the warning names both numbers.
        log.Warning("the store's PlayerLevel holds " + std::to_string(stored) +
                    ", which is no level; playing from level " + std::to_string(level));
    }
}

}  // namespace game
