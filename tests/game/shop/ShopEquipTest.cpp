// Equipping and unequipping, and the refresh that shows every entry's buttons from its
// keys on each frame: one entry of a kind equipped at a time, the kinds independent, the
// particle flags of the character items, the "Bear" key, and what the shop opens with.
#include <gtest/gtest.h>

#include "game/player/CharacterController.hpp"
#include "tests/game/shop/ShopHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using game::CharacterController;
using test::Bear;
using test::Butterfly;
using test::EntryState;
using test::Item;
using test::TestEntry;
namespace keys = game::keys;

// Checks an owned entry in both places at once. The two keys mirror each other, 1 and 2 when
// equipped, 2 and 1 when not, and the button on show is the one for the opposite action. Not for
// an unowned entry, which shows neither button. The buttons' own flags are read, so the entry's
// page need not be open.
void ExpectEquipped(test::ShopHarness& h, const TestEntry& entry, bool equipped) {
    const std::string what = entry.Handler("");
    EXPECT_EQ(h.store.GetInt(entry.Equip()), equipped ? 1 : 2) << what;
    EXPECT_EQ(h.store.GetInt(entry.Unequip()), equipped ? 2 : 1) << what;
    EXPECT_EQ(h.ShownSelf(entry.EquipButton()), !equipped) << what;
    EXPECT_EQ(h.ShownSelf(entry.UnequipButton()), equipped) << what;
}

// PageShown gives 1 only when the first page alone is visible. Opening must also leave the empty
// store empty: the refresh may not write default keys for entries nobody owns.
TEST(ShopOpen, AnEmptyStoreShowsPageOneWithEveryEntryForSale) {
    test::ShopHarness h;
    h.OpenShop();
    EXPECT_EQ(h.PageShown(), 1);
    for (const char* group : {"backMenu", "backMenu2", "backMenu3", "backMenu4", "backMenu5",
                              "backMenu6", "bothMenu", "bothMenu2"}) {
        EXPECT_FALSE(h.Shown(group)) << group;
    }
    for (const TestEntry& entry : test::AllEntries()) {
        for (const std::string& button : entry.BuyButtons()) EXPECT_TRUE(h.ShownSelf(button));
        EXPECT_TRUE(h.ShownSelf(entry.InfoObject())) << entry.InfoObject();
        EXPECT_FALSE(h.ShownSelf(entry.EquipButton())) << entry.EquipButton();
        EXPECT_FALSE(h.ShownSelf(entry.UnequipButton())) << entry.UnequipButton();
    }
    EXPECT_TRUE(h.store.Entries().empty());
    EXPECT_FALSE(h.store.HasUnsavedChanges());
}

TEST(ShopOpen, OwnedAndEquippedEntriesShowOneStateButtonFromTheFirstFrame) {
    test::ShopHarness h;
    Prepare(h.store, Item(5), EntryState::Owned);
    Prepare(h.store, Item(12), EntryState::Equipped);
    Prepare(h.store, Butterfly(1), EntryState::Owned);
    Prepare(h.store, Bear(2), EntryState::Equipped);
    h.run.sparkle[4] = true;
    h.OpenShop();
    for (const TestEntry& entry : {Item(5), Item(12), Butterfly(1), Bear(2)}) {
        for (const std::string& button : entry.BuyButtons()) EXPECT_FALSE(h.ShownSelf(button));
        EXPECT_FALSE(h.ShownSelf(entry.InfoObject()));
        ExpectEquipped(h, entry, entry.number == 12 || entry.kind == TestEntry::Bear);
    }
    EXPECT_FALSE(h.run.sparkle[4]);
    EXPECT_TRUE(h.run.sparkle[11]);
    EXPECT_TRUE(h.ShownSelf("buyItem6"));
}

TEST(ShopEquip, DisplacesTheEquippedEntryOfItsKindOnly) {
    test::ShopHarness h;
    Prepare(h.store, Item(3), EntryState::Owned);
    Prepare(h.store, Item(7), EntryState::Equipped);
    Prepare(h.store, Butterfly(2), EntryState::Equipped);
    Prepare(h.store, Bear(1), EntryState::Equipped);
    h.OpenShop();
    EXPECT_TRUE(h.run.sparkle[6]);
    const int clicks = h.Clicks();
    h.Tap("equipItem3");
    EXPECT_EQ(h.Clicks(), clicks + 1);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
    ExpectEquipped(h, Item(3), true);
    ExpectEquipped(h, Item(7), false);  // switched by the refresh of the same frame
    ExpectEquipped(h, Butterfly(2), true);
    ExpectEquipped(h, Bear(1), true);
    EXPECT_TRUE(h.run.sparkle[2]);
    EXPECT_FALSE(h.run.sparkle[6]);
}

// Two entries of one kind that compete for the slot, and one of another kind that must not notice.
struct KindCase {
    const char* name;
    TestEntry equipped;
    TestEntry chosen;
    TestEntry otherKind;  // equipped too, and left so
};

const KindCase kKinds[] = {
    {"Items", Item(20), Item(21), Bear(3)},
    {"Butterflies", Butterfly(3), Butterfly(2), Item(4)},
    {"Bears", Bear(1), Bear(3), Butterfly(1)},
};

class ShopEquipKinds : public testing::TestWithParam<KindCase> {};

// Each row goes through a swap and then an unequip. After the second step the entry displaced
// first must stay unequipped: taking one off does not bring back the one before it.
TEST_P(ShopEquipKinds, OneEquippedPerKindAndUnequipLeavesNone) {
    const KindCase& c = GetParam();
    test::ShopHarness h;
    Prepare(h.store, c.equipped, EntryState::Equipped);
    Prepare(h.store, c.chosen, EntryState::Owned);
    Prepare(h.store, c.otherKind, EntryState::Equipped);
    h.OpenShop();
    h.TapOnPage(c.chosen, c.chosen.EquipButton());
    ExpectEquipped(h, c.chosen, true);
    ExpectEquipped(h, c.equipped, false);
    ExpectEquipped(h, c.otherKind, true);

    // A plain Tap is enough here, as the chosen entry's page is still open from the step before.
    h.Tap(c.chosen.UnequipButton());
    ExpectEquipped(h, c.chosen, false);
    ExpectEquipped(h, c.equipped, false);
    ExpectEquipped(h, c.otherKind, true);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShopEquipKinds, testing::ValuesIn(kKinds), test::CaseName{});

TEST(ShopEquip, MarkersStayAfterTheirEntriesAreUnequipped) {
    test::ShopHarness h;
    h.store.SetInt(keys::kTotalCoins, 5000);
    h.run.totalCoins = 5000;
    h.OpenShop();
    h.Tap("buyItem1");
    h.Tap("equipItem1");
    h.Tap("unequipItem1");
    h.GoToPage(8);
    h.Tap("butterflyCoinBuyItem1");
    h.Tap("butterflyEquipItem1");
    h.Tap("butterflyUnequipItem1");
    h.GoToPage(9);
    h.Tap("bearCoinBuyItem1");
    h.Tap("bearEquipItem1");
    h.Tap("bearUnequipItem1");
    for (const char* marker : {keys::kPowerup, keys::kHelper, keys::kMorph}) {
        EXPECT_EQ(h.store.GetInt(marker), 1) << marker;
    }
    EXPECT_EQ(h.store.GetInt(keys::kTotalCoins), 5000 - 20 - 500 - 2000);
}

// The bears in the store before opening, and the value expected in the "Bear" key; no value means
// the key must be absent, which is different from holding 0.
struct BearCase {
    const char* name;
    std::vector<std::pair<int, EntryState>> bears;
    std::optional<int> bearKey;
};

// The key is 1 when the highest owned bear is the equipped one and 2 when it is not. In
// "HighestOwnedDecides" bear 1 is equipped, but bear 3 is owned and not worn, so the result is 2.
const BearCase kBearKeys[] = {
    {"NoneOwnedWritesNothing", {}, std::nullopt},
    {"OnlyBear1Equipped", {{1, EntryState::Equipped}}, 1},
    {"HighestOwnedDecides", {{1, EntryState::Equipped}, {3, EntryState::Owned}}, 2},
    {"HighestEquipped", {{2, EntryState::Owned}, {3, EntryState::Equipped}}, 1},
    {"MiddleEquipped",
     {{1, EntryState::Owned}, {2, EntryState::Equipped}, {3, EntryState::Owned}},
     2},
};

class ShopBearKey : public testing::TestWithParam<BearCase> {};

TEST_P(ShopBearKey, FollowsTheHighestOwnedBearWithoutUnsavedChanges) {
    test::ShopHarness h;
    for (const auto& [bear, state] : GetParam().bears) Prepare(h.store, Bear(bear), state);
    h.OpenShop();
    // More refreshes after the one OpenShop ran: repeating them must neither change the key nor
    // leave anything unsaved.
    h.Frames(3);
    EXPECT_EQ(h.store.HasKey(keys::kBear), GetParam().bearKey.has_value());
    if (GetParam().bearKey) {
        EXPECT_EQ(h.store.GetInt(keys::kBear), *GetParam().bearKey);
    }
    EXPECT_FALSE(h.store.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Bears, ShopBearKey, testing::ValuesIn(kBearKeys), test::CaseName{});

// A state the shop never writes: the equip key alone.
TEST(ShopRefresh, AnEquipKeyWithoutOwnershipHidesEquipAndLightsTheItem) {
    test::ShopHarness h;
    h.store.SetInt(keys::EquipShop(2), 1);
    h.OpenShop();
    EXPECT_FALSE(h.ShownSelf("equipItem2"));
    EXPECT_FALSE(h.ShownSelf("unequipItem2"));  // as the open step left it
    EXPECT_TRUE(h.ShownSelf("buyItem2"));
    EXPECT_TRUE(h.ShownSelf("infoItem2"));
    EXPECT_TRUE(h.run.sparkle[1]);
}

TEST(ShopRefresh, AnEntryNotOwnedKeepsItsFlagFrameAfterFrame) {
    test::ShopHarness h;
    h.run.sparkle[8] = true;
    h.OpenShop();
    h.Frames(10);
    EXPECT_TRUE(h.run.sparkle[8]);
    EXPECT_TRUE(h.ShownSelf("buyItem9"));
}

// CheckFields returns an empty text when all is well and otherwise names the field at fault. The
// first check proves that the later complaint comes from the changed price.
TEST(ShopFields, ANegativePriceIsRefused) {
    test::ShopHarness h;
    h.OpenShop();
    game::ShopManager& shop = h.shop();
    EXPECT_EQ(shop.CheckFields(), "");
    // Taken by reference, so the price changes in the shop itself. Offer 1 is the diamond price,
    // after the coin price at 0.
    for (game::ShopEntry& entry : shop.entries()) {
        if (entry.kind->id == game::ShopKind::Id::Bear && entry.number == 2) {
            entry.offers[1].price = -1;
        }
    }
    EXPECT_NE(shop.CheckFields().find("bearDiamondPrice2"), std::string::npos)
        << shop.CheckFields();
}

// The handlers a scene binds its buttons to, by the names the scene uses.
TEST(ShopFields, EveryHandlerIsThereByItsName) {
    test::ShopHarness h;
    h.OpenShop();
    std::vector<std::string> names(std::begin(test::kPageHandlers), std::end(test::kPageHandlers));
    for (const TestEntry& entry : test::AllEntries()) {
        if (entry.kind == TestEntry::Item) {
            names.push_back(entry.Handler("Buy"));
        } else {
            names.push_back(entry.Handler("BuyCoins"));
            names.push_back(entry.Handler("BuyDiamonds"));
        }
        names.push_back(entry.Handler("Equip"));
        names.push_back(entry.Handler("Unequip"));
    }
    // 21 items with 3 handlers each make 63 and 6 pets with 4 each make 24, together 87, plus the
    // 9 page handlers. The count keeps the loop below from passing on a list that came out too
    // short.
    EXPECT_EQ(names.size(), 87u + 9u);
    for (const std::string& name : names) EXPECT_TRUE(h.shop().HasHandler(name)) << name;
}

}  // namespace
