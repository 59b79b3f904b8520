#include "game/services/Achievements.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

// Order matters: the achievements panel matches its rows to these entries by index.
constexpr Achievement kAchievements[] = {
    {"Level5", 5, nullptr, "Unlocked level5", "Reach level 5", "Play your way to level 5"},
    {"Level10", 10, nullptr, "Unlocked level10", "Reach level 10", "Play your way to level 10"},
    {"Level25", 25, nullptr, "Unlocked level25", "Reach level 25", "Play your way to level 25"},
    {"Level50", 50, nullptr, "Unlocked level50", "Reach level 50", "Play your way to level 50"},
    {"Powerup", 0, keys::kPowerup, "Unlocked powerup", "Powered up",
     "Buy a character item in the shop"},
    {"Morph", 0, keys::kMorph, "Unlocked morph", "Shape shifter", "Buy a bear, a koala or a panda"},
    {"Helper", 0, keys::kHelper, "Unlocked helper", "Butterfly friend",
     "Buy a butterfly in the shop"},
};

}  // namespace

bool Achievement::Holds(const engine::PreferenceStore& store, int reachedLevel) const {
    if (marker == nullptr) return reachedLevel == level;
    return store.GetInt(marker) == 1;
}

// The span refers to static data and stays valid throughout the program.
std::span<const Achievement> Achievements() {
    return kAchievements;
}

}  // namespace game
