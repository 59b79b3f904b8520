#pragma once
// How the player looks, from the store: which of the five variants shows (an equipped
// bear first, then the chosen character) and which butterfly flies beside it.
namespace engine {
class PreferenceStore;
}

namespace game {

enum class PlayerVariant { Boy, Girl, Bear, Koala, Panda };
inline constexpr int kPlayerVariantCount = 5;

// `characterType` 1 is the boy; anything else the girl.
PlayerVariant VariantOf(const engine::PreferenceStore& store, int characterType);
// The equipped butterfly, 1 red, 2 blue, 3 yellow; 0 for none.
int EquippedButterfly(const engine::PreferenceStore& store);

}  // namespace game
