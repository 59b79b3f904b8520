#pragma once
// The real shop screen in the menu harness, with the entries named as a test names them:
// their store keys, their objects by name, and the page each sits on. Stores are prepared
// with entries in a given state before the shop opens.
#include <string>

#include "game/shop/ShopManager.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"

namespace test {

// One shop entry, spelled out independently of the shop's own tables.
struct TestEntry {
    enum Kind { Item, Butterfly, Bear };
    Kind kind;
    int number;

    std::string Owned() const { return Key("BuyShop", "ButterflyBuyShop", "BearBuyShop"); }
    std::string Equip() const { return Key("EquipShop", "ButterflyEquipShop", "BearEquipShop"); }
    std::string Unequip() const {
        return Key("UnequipShop", "ButterflyUnequipShop", "BearUnequipShop");
    }
    std::string Info() const { return Key("ItemShop", "ButterflyItemShop", "BearItemShop"); }

    // The buy buttons: one for an item, coins then diamonds for a pet.
    std::vector<std::string> BuyButtons() const {
        if (kind == Item) return {Object("buyItem")};
        return {Object("CoinBuyItem"), Object("DiamondBuyItem")};
    }
    std::string EquipButton() const { return Object(kind == Item ? "equipItem" : "EquipItem"); }
    std::string UnequipButton() const {
        return Object(kind == Item ? "unequipItem" : "UnequipItem");
    }
    std::string InfoObject() const { return Object(kind == Item ? "infoItem" : "InfoItem"); }
    // Handlers "Equip7", "ButterflyEquip2", "BearUnequip3".
    std::string Handler(const char* action) const {
        const char* prefix = kind == Item ? "" : kind == Butterfly ? "Butterfly" : "Bear";
        return prefix + std::string(action) + std::to_string(number);
    }
    int Page() const { return kind == Item ? (number - 1) / 3 + 1 : kind == Butterfly ? 8 : 9; }
    const char* PageHandler() const;

  private:
    std::string Key(const char* item, const char* butterfly, const char* bear) const {
        return (kind == Item        ? item
                : kind == Butterfly ? butterfly
                                    : bear) +
               std::to_string(number);
    }
    std::string Object(const char* name) const {
        const char* prefix = kind == Item ? "" : kind == Butterfly ? "butterfly" : "bear";
        return prefix + std::string(name) + std::to_string(number);
    }
};

inline const char* const kPageHandlers[] = {"FirstPage",   "SecoundPage", "ThirdPage",
                                            "FourthPage",  "FifthPage",   "SixthPage",
                                            "SeventhPage", "EighthPage",  "Nineth"};

inline const char* TestEntry::PageHandler() const {
    return kPageHandlers[Page() - 1];
}

inline TestEntry Item(int n) {
    return {TestEntry::Item, n};
}
inline TestEntry Butterfly(int n) {
    return {TestEntry::Butterfly, n};
}
inline TestEntry Bear(int n) {
    return {TestEntry::Bear, n};
}

inline TestEntry TestEntryOf(const game::ShopEntry& entry) {
    using Id = game::ShopKind::Id;
    const Id id = entry.kind->id;
    return {id == Id::CharacterItem ? TestEntry::Item
            : id == Id::Butterfly   ? TestEntry::Butterfly
                                    : TestEntry::Bear,
            entry.number};
}

// Every entry, in no particular order the shop relies on.
inline std::vector<TestEntry> AllEntries() {
    std::vector<TestEntry> all;
    for (int n = 1; n <= game::keys::kCharacterItemCount; ++n) all.push_back(Item(n));
    for (int n = 1; n <= game::keys::kPetCount; ++n) all.push_back(Butterfly(n));
    for (int n = 1; n <= game::keys::kPetCount; ++n) all.push_back(Bear(n));
    return all;
}

enum class EntryState { Owned, Equipped };

// The keys the shop writes for an owned or an equipped entry.
inline void Prepare(engine::PreferenceStore& store, const TestEntry& entry, EntryState state) {
    const bool equipped = state == EntryState::Equipped;
    store.SetInt(entry.Owned(), 1);
    store.SetInt(entry.Equip(), equipped ? 1 : 2);
    store.SetInt(entry.Unequip(), equipped ? 2 : 1);
    store.SetInt(entry.Info(), 1);
}

class ShopHarness : public MenuHarness {
  public:
    // The new page shows a second after the tap; its cover has faded off it 0.35 s later, and
    // till then the cover takes the taps meant for the cards under it.
    static constexpr float kPageChangeSeconds = 1.4f;

    // Opens the shop and runs its first frame, the first refresh.
    void OpenShop() {
        EXPECT_TRUE(store.Save());
        ASSERT_TRUE(Open(game::scenes::kShop)) << engine->lastLoadError();
        Frames(1);
    }
    game::ShopManager& shop() { return *ComponentOf<game::ShopManager>("ShopManager"); }
    // The object's own shown flag: entries on hidden pages keep theirs.
    bool ShownSelf(const std::string& name) {
        engine::SceneObject* object = Find(name);
        return object && object->activeSelf();
    }
    void GoToPage(int page) {
        Tap(kPageHandlers[page - 1]);
        Seconds(kPageChangeSeconds);
    }
    // Taps a button of the entry on its own page.
    void TapOnPage(const TestEntry& entry, const std::string& button) {
        if (entry.Page() != 1) GoToPage(entry.Page());
        Tap(button);
    }
    int PageShown() {
        int shown = 0;
        for (int page = 1; page <= 9; ++page) {
            if (Shown("sector" + std::to_string(page))) shown = shown == 0 ? page : -1;
        }
        return shown;
    }
    std::string PanelClip() { return ComponentOf<engine::Animator>("PanelCover")->currentClip(); }
};

}  // namespace test
