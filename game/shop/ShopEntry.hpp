#pragma once
// One of the 27 shop entries as the shop screen holds it: its kind and number, its ways to
// pay (each with its price, its button and when its click sounds), its equip and unequip
// buttons, its info object, and its four store keys spelled out once.
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.hpp"
#include "game/state/ShopKind.hpp"

namespace game {

struct ShopOffer {
    Currency currency;
    int price;  // scene-set; the catalogue's price until the scene sets another
    // The click sounds before the total is checked, so also when it is short.
    bool clicksWhenShort;
    engine::ObjectRef button;
};

struct ShopEntry {
    ShopEntry(const ShopKind& kind, int number);

    const ShopKind* kind;
    int number;
    std::vector<ShopOffer> offers;  // in the kind's order: coins, then diamonds
    engine::ObjectRef equip;
    engine::ObjectRef unequip;
    engine::ObjectRef info;
    std::string ownedKey;
    std::string equipKey;
    std::string unequipKey;
    std::string infoKey;
};

// The catalogue: every entry with its starting prices, butterflies 1 to 3, bears 1 to 3,
// then character items 1 to 21.
std::vector<ShopEntry> ShopCatalogue();

}  // namespace game
