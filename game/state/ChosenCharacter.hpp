#pragma once
// The character the player chose: 1 is the boy, anything else (no choice yet included) the
// girl, as a level shows it.
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

inline bool PlaysTheBoy(const engine::PreferenceStore& store) {
    return store.GetInt(keys::kCharacterType) == 1;
}

}  // namespace game
