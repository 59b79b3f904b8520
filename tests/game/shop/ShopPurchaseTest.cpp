// Buying in the shop: the stored total decides, the class-wide total pays, the entry's
// buttons switch at once, its keys and its kind's marker are stored and saved; a short
// total changes nothing (with the click only for Buy1 and the bears) but shakes the price.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/shop/PriceShake.hpp"
#include "tests/game/shop/ShopHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using game::CharacterController;
using test::Bear;
using test::Butterfly;
using test::Item;
using test::TestEntry;
namespace keys = game::keys;

struct Totals {
    int coins;
    int diamonds;
};

// One press of a buy button, with the totals before it and what must hold afterwards. The same
// test body serves purchases and refusals, and `bought` selects which set of checks applies.
struct PurchaseCase {
    const char* name;
    TestEntry entry;
    int offer;  // the buy button: 0 for an item's or a pet's coin button, 1 for diamonds
    Totals stored;
    // Set only where the two totals must differ, to tell which one decides and which one pays.
    std::optional<Totals> classWide;  // none: the same as stored
    bool bought;
    int clicks;
    // After a refusal this describes the stored totals only; the class-wide ones are then compared
    // with their starting values.
    Totals after;  // stored and class-wide
    // Read only when the purchase succeeds; after a refusal the comparison of the whole store
    // covers it.
    const char* marker;
};

// Prices are tested at their edges: item 2 costs 20 coins, so 20 buys and 19 does not. In the case
// with 40 stored and 55 class-wide, item 4 costs 40: the stored 40 is just enough, and 55 - 40 =
// 15 ends up in both totals. With 39 stored the same 55 does not help.
const PurchaseCase kPurchases[] = {
    {"Buy2AtExactlyThePrice", Item(2), 0, {20, 0}, {}, true, 1, {0, 0}, keys::kPowerup},
    {"Buy1ShortClicksOnly", Item(1), 0, {19, 50}, {}, false, 1, {19, 50}, keys::kPowerup},
    {"Buy2ShortIsSilent", Item(2), 0, {19, 50}, {}, false, 0, {19, 50}, keys::kPowerup},
    {"Buy15CostsDiamonds", Item(15), 0, {900, 15}, {}, true, 1, {900, 0}, keys::kPowerup},
    {"Buy15IgnoresCoins", Item(15), 0, {5000, 14}, {}, false, 0, {5000, 14}, keys::kPowerup},
    {"StoredTotalDecidesClassWidePays",
     Item(4),
     0,
     {40, 0},
     Totals{55, 0},
     true,
     1,
     {15, 0},
     keys::kPowerup},
    {"StoredShortThoughClassWideIsEnough",
     Item(4),
     0,
     {39, 0},
     Totals{55, 0},
     false,
     0,
     {39, 0},
     keys::kPowerup},
    {"ButterflyForCoins", Butterfly(1), 0, {500, 7}, {}, true, 1, {0, 7}, keys::kHelper},
    {"ButterflyForDiamonds", Butterfly(3), 1, {9, 60}, {}, true, 1, {9, 0}, keys::kHelper},
    {"ButterflyShortIsSilent",
     Butterfly(2),
     0,
     {749, 999},
     {},
     false,
     0,
     {749, 999},
     keys::kHelper},
    {"BearForCoins", Bear(3), 0, {3000, 1}, {}, true, 1, {0, 1}, keys::kMorph},
    {"BearForDiamonds", Bear(1), 1, {4, 125}, {}, true, 1, {4, 5}, keys::kMorph},
    {"BearShortStillClicks", Bear(2), 1, {9999, 149}, {}, false, 1, {9999, 149}, keys::kMorph},
};

class ShopPurchaseTest : public testing::TestWithParam<PurchaseCase> {};

TEST_P(ShopPurchaseTest, PaysAndOwnsOrChangesNothing) {
    const PurchaseCase& c = GetParam();
    test::ShopHarness h;
    h.store.SetInt(keys::kTotalCoins, c.stored.coins);
    h.store.SetInt(keys::kTotalDiamonds, c.stored.diamonds);
    const Totals classWide = c.classWide.value_or(c.stored);
    h.run.totalCoins = classWide.coins;
    h.run.totalDiamonds = classWide.diamonds;
    h.OpenShop();
    if (c.entry.Page() != 1) h.GoToPage(c.entry.Page());
    const int clicksBefore = h.Clicks();
    const auto savedBefore = h.store.Entries();

    h.Tap(c.entry.BuyButtons()[c.offer]);

    EXPECT_EQ(h.Clicks() - clicksBefore, c.clicks);
    EXPECT_EQ(h.store.GetInt(keys::kTotalCoins), c.after.coins);
    EXPECT_EQ(h.store.GetInt(keys::kTotalDiamonds), c.after.diamonds);
    EXPECT_EQ(h.run.totalCoins, c.bought ? c.after.coins : classWide.coins);
    EXPECT_EQ(h.run.totalDiamonds, c.bought ? c.after.diamonds : classWide.diamonds);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
    const std::vector<std::string> buttons = c.entry.BuyButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto* shake = h.ComponentOf<game::PriceShake>(buttons[i]);
        ASSERT_NE(shake, nullptr) << buttons[i];
        EXPECT_EQ(shake->shaking(), !c.bought && static_cast<int>(i) == c.offer) << buttons[i];
    }
    if (!c.bought) {
        EXPECT_EQ(h.store.Entries(), savedBefore);
        for (const std::string& button : c.entry.BuyButtons()) EXPECT_TRUE(h.Shown(button));
        EXPECT_TRUE(h.Shown(c.entry.InfoObject()));
        EXPECT_FALSE(h.Shown(c.entry.EquipButton()));
        return;
    }
    EXPECT_EQ(h.store.GetInt(c.entry.Owned()), 1);
    EXPECT_EQ(h.store.GetInt(c.entry.Equip()), 2);
    EXPECT_EQ(h.store.GetInt(c.entry.Unequip()), 1);
    EXPECT_EQ(h.store.GetInt(c.entry.Info()), 1);
    EXPECT_EQ(h.store.GetInt(c.marker), 1);
    for (const std::string& button : c.entry.BuyButtons()) EXPECT_FALSE(h.Shown(button));
    EXPECT_FALSE(h.Shown(c.entry.InfoObject()));
    EXPECT_TRUE(h.Shown(c.entry.EquipButton()));
    EXPECT_FALSE(h.Shown(c.entry.UnequipButton()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopPurchaseTest, testing::ValuesIn(kPurchases), test::CaseName{});

// Only the keys of the bought entry, its marker and its currency's total are written.
TEST(ShopPurchase, WritesExactlyTheEntrysKeysTheMarkerAndTheTotal) {
    test::ShopHarness h;
    h.store.SetInt(keys::kTotalCoins, 25);
    h.run.totalCoins = 25;
    h.OpenShop();
    h.Tap("buyItem3");
    const std::map<std::string, engine::PreferenceStore::Value> expected = {
        {"TotalCoins", 5},   {"BuyShop3", 1},  {"EquipShop3", 2},
        {"UnequipShop3", 1}, {"ItemShop3", 1}, {"Powerup", 1}};
    EXPECT_EQ(h.store.Entries(), expected);
}

// The prices on the buttons are the shop's prices.
TEST(ShopPurchase, EveryPriceLabelShowsTheShopsPrice) {
    test::ShopHarness h;
    h.OpenShop();
    for (const game::ShopEntry& entry : h.shop().entries()) {
        // The offer's index is also the index of its button, so the order of offers and of buy
        // buttons must agree.
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            const std::string button = test::TestEntryOf(entry).BuyButtons()[i];
            // The text object is named after its button with one of two endings, so the second is
            // tried when the first is absent.
            const engine::SceneObject* label = h.Find(button + "Label");
            if (!label) label = h.Find(button + "Price");
            ASSERT_NE(label, nullptr) << button;
            EXPECT_EQ(label->GetComponent<engine::UiText>()->text(),
                      std::to_string(entry.offers[i].price))
                << button;
        }
    }
}

}  // namespace

namespace {

// The prices a shop starts with, and the shop scene keeps, in the order the shop declares
// them: each butterfly's coins and diamonds, each bear's, then character items 1 to 21.
const std::vector<int> kListedPrices = {500, 30, 750, 45, 1000, 60, 2000, 120, 2500, 150, 3000,
                                        180, 20, 20,  20, 40,   40, 40,   40,  20,   40,  20,
                                        40,  30, 30,  30, 15,   30, 30,   40,  40,   30,  30};

// The prices in the order the shop declares them.
std::vector<int> DeclaredPrices(const game::ShopManager& shop) {
    // An entry with two offers adds two numbers in a row, so the result is longer than the list of
    // entries: six pets give 12 prices and the 21 items one each, 33 in all.
    std::vector<int> prices;
    for (const game::ShopEntry& entry : shop.entries()) {
        for (const game::ShopOffer& offer : entry.offers) prices.push_back(offer.price);
    }
    return prices;
}

TEST(ShopCatalogue, StartsAtTheListedPricesAndTheSceneKeepsThem) {
    game::RunState run;
    EXPECT_EQ(DeclaredPrices(game::ShopManager{run}), kListedPrices);
    test::ShopHarness h;
    h.OpenShop();
    EXPECT_EQ(DeclaredPrices(h.shop()), kListedPrices);
}

TEST(ShopCatalogue, OnlyItem15AndThePetsDiamondButtonsCostDiamonds) {
    game::RunState run;
    const game::ShopManager shop(run);
    for (const game::ShopEntry& entry : shop.entries()) {
        const TestEntry e = test::TestEntryOf(entry);
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            const bool diamonds = e.kind == TestEntry::Item ? e.number == 15 : i == 1;
            EXPECT_EQ(entry.offers[i].currency == game::Currency::Diamonds, diamonds)
                << e.Handler("") << " offer " << i;
        }
    }
}

}  // namespace
