#include "game/shop/ShopManager.hpp"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/core/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/shop/PriceShake.hpp"
#include "game/sound/AudioManager.hpp"

namespace game {

namespace {

constexpr float kPanelClosedSeconds = 1.0f;

// The navigation groups by field name, in the order of `navigation_`.
constexpr std::array<const char*, ShopManager::kNavigationGroupCount> kNavigationFields{
    "backMenu",  "backMenu2", "backMenu3", "backMenu4",
    "backMenu5", "backMenu6", "bothMenu",  "bothMenu2"};
// The fields are declared with the two "both" groups first.
constexpr std::array<int, ShopManager::kNavigationGroupCount> kNavigationDeclarationOrder{
    6, 7, 0, 1, 2, 3, 4, 5};

struct Page {
    const char* handler;
    int navigationGroup;  // index into `navigation_`, or -1 for none
};
constexpr std::array<Page, ShopManager::kPageCount> kPages{{
    {"FirstPage", -1},
    {"SecoundPage", 0},
    {"ThirdPage", 1},
    {"FourthPage", 2},
    {"FifthPage", 3},
    {"SixthPage", 4},
    {"SeventhPage", 6},
    {"EighthPage", 7},
    {"Nineth", 5},
}};

const char* TotalKey(Currency currency) {
    return currency == Currency::Coins ? keys::kTotalCoins : keys::kTotalDiamonds;
}

int& RunTotal(RunState& run, Currency currency) {
    return currency == Currency::Coins ? run.totalCoins : run.totalDiamonds;
}

// A price is at least 0, so only a total near the lowest int could pass below it.
int LessBy(int total, int price) {
    return static_cast<int>(std::max<long long>(INT_MIN, static_cast<long long>(total) - price));
}

void SetShown(const engine::ObjectRef& object, bool shown) {
    object->SetActive(shown);
}

std::string Named(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace

void ShopManager::Describe(engine::Schema& schema) {
    schema.Field("sceneAnim", sceneAnim);
    DescribePrices(schema);
    DescribeObjects(schema);
    DescribeHandlers(schema);
}

void ShopManager::DescribePrices(engine::Schema& schema) {
    for (ShopEntry& entry : entries_) {
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            const char* field = entry.kind->offers[i].priceField;
            schema.Field(Named(field, entry.number).c_str(), entry.offers[i].price);
        }
    }
}

void ShopManager::DescribeObjects(engine::Schema& schema) {
    for (ShopEntry& entry : entries_) {
        const ShopKind& kind = *entry.kind;
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            schema.Field(Named(kind.offers[i].buyField, entry.number).c_str(),
                         entry.offers[i].button);
        }
        schema.Field(Named(kind.equipField, entry.number).c_str(), entry.equip);
        schema.Field(Named(kind.unequipField, entry.number).c_str(), entry.unequip);
        schema.Field(Named(kind.infoField, entry.number).c_str(), entry.info);
    }
    for (int group : kNavigationDeclarationOrder) {
        schema.Field(kNavigationFields[group], navigation_[group]);
    }
    for (int page = 1; page <= kPageCount; ++page) {
        schema.Field(Named("sector", page).c_str(), sectors_[page - 1]);
    }
}

void ShopManager::DescribeHandlers(engine::Schema& schema) {
    for (const ShopEntry& entry : entries_) {
        const ShopKind& kind = *entry.kind;
        const ShopEntry* e = &entry;
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            schema.Handler(Named(kind.offers[i].handler, entry.number).c_str(),
                           [this, e, i] { Buy(*e, e->offers[i]); });
        }
        schema.Handler(Named(kind.equipHandler, entry.number).c_str(), [this, e] { Equip(*e); });
        schema.Handler(Named(kind.unequipHandler, entry.number).c_str(),
                       [this, e] { Unequip(*e); });
    }
    for (int page = 1; page <= kPageCount; ++page) {
        schema.Handler(kPages[page - 1].handler, [this, page] { ChangePage(page); });
    }
}

std::string ShopManager::CheckFields() const {
    for (const ShopEntry& entry : entries_) {
        for (std::size_t i = 0; i < entry.offers.size(); ++i) {
            if (entry.offers[i].price < 0) {
                return Named(entry.kind->offers[i].priceField, entry.number) +
                       " is a price and cannot be below 0, but is " +
                       std::to_string(entry.offers[i].price);
            }
        }
    }
    return "";
}

void ShopManager::Awake() {
    for (int page = 1; page <= kPageCount; ++page) SetShown(sectors_[page - 1], page == 1);
    for (const auto& group : navigation_) SetShown(group, false);
    for (const ShopEntry& entry : entries_) {
        if (entry.kind != &CharacterItemKind()) continue;
        const ShopOpenFlags& flags = run_.itemOpenFlags[entry.number - 1];
        if (!flags.buy) SetShown(entry.offers.front().button, false);
        SetShown(entry.equip, flags.equip);
        SetShown(entry.unequip, flags.unequip);
    }
}

void ShopManager::Buy(const ShopEntry& entry, const ShopOffer& offer) {
    if (offer.clicksWhenShort) AudioManager::PlayIn(scene(), "ClickSound");
    engine::PreferenceStore& store = services().store;
    const char* totalKey = TotalKey(offer.currency);
    if (store.GetInt(totalKey) < offer.price) {
        ShakePrice(offer);
        return;
    }
    if (!offer.clicksWhenShort) AudioManager::PlayIn(scene(), "ClickSound");
    int& total = RunTotal(run_, offer.currency);
    total = LessBy(total, offer.price);
    store.SetInt(totalKey, total);
    for (const ShopOffer& way : entry.offers) SetShown(way.button, false);
    SetShown(entry.equip, true);
    SetShown(entry.info, false);
    store.SetInt(entry.ownedKey, 1);
    store.SetInt(entry.equipKey, 2);
    store.SetInt(entry.unequipKey, 1);
    store.SetInt(entry.kind->marker, 1);
    store.SetInt(entry.infoKey, 1);
    static_cast<void>(store.Save());  // a failed save is warned of and shown on screen
}

// Too dear: the price says so without a word.
void ShopManager::ShakePrice(const ShopOffer& offer) {
    if (auto* shake = offer.button->GetComponent<PriceShake>()) shake->Shake();
}

void ShopManager::Equip(const ShopEntry& entry) {
    AudioManager::PlayIn(scene(), "ClickSound");
    SetShown(entry.equip, false);
    SetShown(entry.unequip, true);
    engine::PreferenceStore& store = services().store;
    store.SetInt(entry.equipKey, 1);
    store.SetInt(entry.unequipKey, 2);
    for (const ShopEntry& other : entries_) {
        if (other.kind != entry.kind || &other == &entry) continue;
        if (store.GetInt(other.equipKey) != 1) continue;
        store.SetInt(other.equipKey, 2);
        store.SetInt(other.unequipKey, 1);
    }
    static_cast<void>(store.Save());  // a failed save is warned of and shown on screen
}

void ShopManager::Unequip(const ShopEntry& entry) {
    AudioManager::PlayIn(scene(), "ClickSound");
    SetShown(entry.unequip, false);
    SetShown(entry.equip, true);
    engine::PreferenceStore& store = services().store;
    store.SetInt(entry.equipKey, 2);
    store.SetInt(entry.unequipKey, 1);
    static_cast<void>(store.Save());  // a failed save is warned of and shown on screen
}

// The bears are visited in turn and the last one that notes "Bear" decides it; the key is
// written once, after all of them, so that three bears owned with the middle one equipped
// do not make it 2, 1 and 2 again with a save between each, a file rewrite every frame.
// Writing the value it already holds leaves the store unchanged, and its save does nothing.
void ShopManager::Update() {
    std::optional<int> bear;
    for (const ShopEntry& entry : entries_) RefreshEntry(entry, bear);
    if (!bear) return;
    services().store.SetInt(keys::kBear, *bear);
    static_cast<void>(services().store.Save());  // a failed save is warned of and shown on screen
}

// Each step decides on its own; an entry that is not owned keeps what it has.
void ShopManager::RefreshEntry(const ShopEntry& entry, std::optional<int>& bear) {
    const engine::PreferenceStore& store = services().store;
    const bool owned = store.GetInt(entry.ownedKey) == 1;
    const bool equipped = store.GetInt(entry.equipKey) == 1;
    const bool unequipOne = store.GetInt(entry.unequipKey) == 1;
    if (owned) {
        for (const ShopOffer& offer : entry.offers) SetShown(offer.button, false);
    }
    if (equipped) {
        SetShown(entry.equip, false);
        NoteEquipped(entry, true, bear);
    } else if (owned) {
        SetShown(entry.equip, true);
        NoteEquipped(entry, false, bear);
    }
    if (unequipOne) {
        SetShown(entry.unequip, false);
    } else if (owned) {
        SetShown(entry.unequip, true);
    }
    if (store.GetInt(entry.infoKey) == 1) SetShown(entry.info, false);
}

void ShopManager::NoteEquipped(const ShopEntry& entry, bool equipped, std::optional<int>& bear) {
    switch (entry.kind->id) {
        case ShopKind::Id::CharacterItem:
            run_.sparkle[entry.number - 1] = equipped;
            return;
        case ShopKind::Id::Bear:
            bear = equipped ? 1 : 2;
            return;
        case ShopKind::Id::Butterfly:
            return;
    }
}

void ShopManager::ChangePage(int page) {
    StartSequence(PageChange(page));
}

// Nothing locks the page buttons: every press runs a page change of its own.
engine::Sequence ShopManager::PageChange(int page) {
    AudioManager::PlayIn(scene(), "ClickSound");
    sceneAnim->SetTrigger("Close");
    co_await engine::Wait{kPanelClosedSeconds};
    ShowPage(page);
    sceneAnim->SetTrigger("Open");
}

void ShopManager::ShowPage(int page) {
    for (int k = 1; k <= kPageCount; ++k) SetShown(sectors_[k - 1], k == page);
    const int group = kPages[page - 1].navigationGroup;
    for (int g = 0; g < kNavigationGroupCount; ++g) SetShown(navigation_[g], g == group);
}

}  // namespace game
