/*
 * Builds the shop's entries from fixed price tables. ShopCatalogue walks the kinds and numbers
 * each kind's entries from 1; the constructor then picks the offers by kind and asks the kind for
 * the store keys. Numbers count from 1 while the tables count from 0, so each lookup subtracts 1.
 */
#include "game/shop/ShopEntry.hpp"

#include <array>
#include <utility>

#include "game/state/Keys.hpp"

namespace game {

namespace {

// Coins, then diamonds, for pets 1 to 3.
constexpr std::array<std::pair<int, int>, keys::kPetCount> kButterflyPrices{
    {{500, 30}, {750, 45}, {1000, 60}}};
constexpr std::array<std::pair<int, int>, keys::kPetCount> kBearPrices{
    {{2000, 120}, {2500, 150}, {3000, 180}}};
// Character items 1 to 21, in coins but for the one sold for diamonds.
constexpr std::array<int, keys::kCharacterItemCount> kItemPrices{
    20, 20, 20, 40, 40, 40, 40, 20, 40, 20, 40, 30, 30, 30, 15, 30, 30, 40, 40, 30, 30};
constexpr int kItemSoldForDiamonds = 15;
// The only character item whose click sounds even when the total is short.
constexpr int kItemClickingWhenShort = 1;

std::vector<ShopOffer> PetOffers(const std::pair<int, int>& prices, bool clicksWhenShort) {
    return {{Currency::Coins, prices.first, clicksWhenShort, {}},
            {Currency::Diamonds, prices.second, clicksWhenShort, {}}};
}

std::vector<ShopOffer> ItemOffers(int number) {
    // Item 15 reads kItemPrices[14] and costs 15 diamonds; item 1 reads index 0 and costs 20
    // coins.
    const Currency currency = number == kItemSoldForDiamonds ? Currency::Diamonds : Currency::Coins;
    return {{currency, kItemPrices[number - 1], number == kItemClickingWhenShort, {}}};
}

std::vector<ShopOffer> OffersOf(const ShopKind& kind, int number) {
    switch (kind.id) {
        case ShopKind::Id::Butterfly:
            return PetOffers(kButterflyPrices[number - 1], false);
        case ShopKind::Id::Bear:
            return PetOffers(kBearPrices[number - 1], true);
        case ShopKind::Id::CharacterItem:
            break;
    }
    return ItemOffers(number);
}

}  // namespace

// The entry keeps a pointer to the kind, which must outlive it; the number must lie between 1 and
// the length of the kind's price table, which it indexes.
ShopEntry::ShopEntry(const ShopKind& kind, int number)
    : kind(&kind),
      number(number),
      offers(OffersOf(kind, number)),
      ownedKey(kind.ownedKey(number)),
      equipKey(kind.equipKey(number)),
      unequipKey(kind.unequipKey(number)),
      infoKey(kind.infoKey(number)) {}

std::vector<ShopEntry> ShopCatalogue() {
    std::vector<ShopEntry> entries;
    for (const ShopKind& kind : ShopKinds()) {
        for (int number = 1; number <= kind.count; ++number) entries.emplace_back(kind, number);
    }
    return entries;
}

}  // namespace game
