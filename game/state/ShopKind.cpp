/*
 * Holds one constant table with a row for each kind of shop entry, so that code can handle the
 * kinds alike. Key families are stored as functions from Keys.hpp, while scene fields and handlers
 * are stored as names.
 */
#include "game/state/ShopKind.hpp"

#include "game/state/Keys.hpp"

namespace game {

const std::array<ShopKind, 3>& ShopKinds() {
    using Id = ShopKind::Id;
    // Built on the first call and shared by reference afterwards. Rows are filled by position, so
    // swapping two neighbours of the same type, such as the equip and unequip keys, still
    // compiles.
    static const std::array<ShopKind, 3> kinds{{
        {Id::Butterfly,
         keys::kPetCount,
         keys::ButterflyBuyShop,
         keys::ButterflyEquipShop,
         keys::ButterflyUnequipShop,
         keys::ButterflyItemShop,
         keys::kHelper,
         {{"butterflyCoinBuyItem", "ButterflyBuyCoins", "butterflyCoinPrice"},
          {"butterflyDiamondBuyItem", "ButterflyBuyDiamonds", "butterflyDiamondPrice"}},
         "butterflyEquipItem",
         "butterflyUnequipItem",
         "butterflyInfoItem",
         "ButterflyEquip",
         "ButterflyUnequip"},
        {Id::Bear,
         keys::kPetCount,
         keys::BearBuyShop,
         keys::BearEquipShop,
         keys::BearUnequipShop,
         keys::BearItemShop,
         keys::kMorph,
         {{"bearCoinBuyItem", "BearBuyCoins", "bearCoinPrice"},
          {"bearDiamondBuyItem", "BearBuyDiamonds", "bearDiamondPrice"}},
         "bearEquipItem",
         "bearUnequipItem",
         "bearInfoItem",
         "BearEquip",
         "BearUnequip"},
        {Id::CharacterItem,
         keys::kCharacterItemCount,
         keys::BuyShop,
         keys::EquipShop,
         keys::UnequipShop,
         keys::ItemShop,
         keys::kPowerup,
         {{"buyItem", "Buy", "price"}},
         "equipItem",
         "unequipItem",
         "infoItem",
         "Equip",
         "Unequip"},
    }};
    return kinds;
}

const ShopKind& CharacterItemKind() {
    // This is the row's position, not its Id: CharacterItem comes first in the enum but third in
    // the table. Reordering the rows means changing this index.
    return ShopKinds()[2];
}

}  // namespace game
