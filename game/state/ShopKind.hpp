#pragma once
// The three kinds of shop entry — character items, butterflies and bears — and what sets
// each apart: how many there are, the key families that hold an entry's state, the
// purchase marker, the names of the scene fields and of the button handlers, and the ways
// to pay (one for an item, coins or diamonds for a pet).
#include <array>
#include <string>
#include <vector>

namespace game {

enum class Currency { Coins, Diamonds };

struct ShopKind {
    enum class Id { CharacterItem, Butterfly, Bear };

    // One way to pay for an entry: its button's field, its handler and its price field.
    struct Offer {
        const char* buyField;    // "buyItem", "butterflyCoinBuyItem"
        const char* handler;     // "Buy", "ButterflyBuyCoins"
        const char* priceField;  // "price", "butterflyCoinPrice"
    };

    Id id;
    int count;
    // The four entry keys of entry N.
    std::string (*ownedKey)(int);    // "BuyShop" + N
    std::string (*equipKey)(int);    // "EquipShop" + N
    std::string (*unequipKey)(int);  // "UnequipShop" + N
    std::string (*infoKey)(int);     // "ItemShop" + N
    const char* marker;              // "Powerup": set by any purchase of the kind
    std::vector<Offer> offers;
    const char* equipField;      // "equipItem"
    const char* unequipField;    // "unequipItem"
    const char* infoField;       // "infoItem"
    const char* equipHandler;    // "Equip"
    const char* unequipHandler;  // "Unequip"
};

// Butterflies, bears, character items: the order the shop's fields are declared in and
// the order the refresh visits the entries.
const std::array<ShopKind, 3>& ShopKinds();
const ShopKind& CharacterItemKind();

}  // namespace game
