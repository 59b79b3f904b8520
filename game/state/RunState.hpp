#pragma once
// The game state that every screen shares and that outlives every scene load: the level,
// the currency totals, the pickups of the current attempt, the chosen character, the item
// effect flags and the shop's opening flags. The session owns one and hands it to the
// components through their GameContext, so two sessions in one process never share it.
// The names are those the player character's class-wide state always had.
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "game/state/Keys.hpp"
#include "game/state/ShopOpenFlags.hpp"

namespace engine {
class PreferenceStore;
class Log;
}  // namespace engine

namespace game {

struct RunState {
    static constexpr int kItemCount = keys::kCharacterItemCount;

    int characterType = 3;  // 1 shows the boy; anything else the girl
    int level = 1;
    int totalCoins = 0;
    int totalDiamonds = 0;
    int totalHearts = 0;
    int gatheredCoins = 0;
    int gatheredDiamonds = 0;
    int gatheredHearts = 0;
    int gatheredSecrets = 0;
    // A replay of an earlier level (from the level map): the reached level it is played
    // from, while `level` is the replayed one; 0 when the level played is the reached one.
    int replayedFrom = 0;
    // The main menu opens with the level map (asked for by the results card).
    bool mapRequested = false;
    // sparkle[n - 1]: character item n's particle effect plays while a level runs.
    std::array<bool, kItemCount> sparkle{};
    // What the shop's open step does with each character item's buttons; nothing changes
    // these.
    std::array<ShopOpenFlags, kItemCount> itemOpenFlags{};

    // The level the player has reached, in a replay too: what the leaderboard and the
    // achievements count.
    int ReachedLevel() const;
    // The banked totals: each one's store key with its field.
    std::array<std::pair<const char*, int*>, 3> BankedTotals();
    // The banked totals and the reached level, where the store holds them (at program
    // start, so that screens visited before any level work on the player's real values).
    void LoadBankedState(const engine::PreferenceStore& store, engine::Log& log);
    // Copies a stored "PlayerLevel" into `level`; a value below 1 or above the highest
    // level is no level, so it is kept out with a warning naming it.
    void LoadStoredLevel(const engine::PreferenceStore& store, engine::Log& log);
    // For state dumps.
    nlohmann::json ToJson() const;
};

}  // namespace game
