#include "game/player/PlayerLook.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

PlayerVariant VariantOf(const engine::PreferenceStore& store, int characterType) {
    for (int bear = 1; bear <= keys::kPetCount; ++bear) {
        if (store.GetInt(keys::BearEquipShop(bear)) == 1) {
            return static_cast<PlayerVariant>(static_cast<int>(PlayerVariant::Bear) + bear - 1);
        }
    }
    return characterType == 1 ? PlayerVariant::Boy : PlayerVariant::Girl;
}

int EquippedButterfly(const engine::PreferenceStore& store) {
    for (int n = 1; n <= keys::kPetCount; ++n) {
        if (store.GetInt(keys::ButterflyEquipShop(n)) == 1) return n;
    }
    return 0;
}

}  // namespace game
