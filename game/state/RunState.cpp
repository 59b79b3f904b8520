#include "game/state/RunState.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

int RunState::ReachedLevel() const {
    return replayedFrom > level ? replayedFrom : level;
}

std::array<std::pair<const char*, int*>, 3> RunState::BankedTotals() {
    return {{{keys::kTotalCoins, &totalCoins},
             {keys::kTotalDiamonds, &totalDiamonds},
             {keys::kTotalHearts, &totalHearts}}};
}

void RunState::LoadBankedState(const engine::PreferenceStore& store, engine::Log& log) {
    for (const auto& [key, field] : BankedTotals()) {
        if (store.HasKey(key)) *field = store.GetInt(key);
    }
    LoadStoredLevel(store, log);
}

void RunState::LoadStoredLevel(const engine::PreferenceStore& store, engine::Log& log) {
    if (!store.HasKey(keys::kPlayerLevel)) return;
    const int stored = store.GetInt(keys::kPlayerLevel);
    if (stored >= 1 && stored <= scenes::kHighestLevel) {
        level = stored;
    } else {
        log.Warning("the store's PlayerLevel holds " + std::to_string(stored) +
                    ", which is no level; playing from level " + std::to_string(level));
    }
}

nlohmann::json RunState::ToJson() const {
    nlohmann::json sparkles = nlohmann::json::array();
    for (bool on : sparkle) sparkles.push_back(on);
    return {{"characterType", characterType},
            {"level", level},
            {"totalCoins", totalCoins},
            {"totalDiamonds", totalDiamonds},
            {"totalHearts", totalHearts},
            {"gatheredCoins", gatheredCoins},
            {"gatheredDiamonds", gatheredDiamonds},
            {"gatheredHearts", gatheredHearts},
            {"sparkle", sparkles}};
}

}  // namespace game
