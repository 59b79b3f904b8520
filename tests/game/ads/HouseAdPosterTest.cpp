// What a house ad advertises: an entry of the shop at the price the shop charges, one the
// player does not own yet while there is any, drawn on the character the player chose.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/platform/HouseAdPoster.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/shop/ShopHarness.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using test::Bear;
using test::Butterfly;
using test::Item;
using test::TestEntry;

// The shop screen with a house ad on it, shown once the test has set the store up.
class AdOnTheShop {
  public:
    // The scene is loaded before the ads are initialized, and the constructor ends with one ad
    // ready to show. GoogleTest's ASSERT macros cannot be used in a constructor, so the outcome is
    // kept in `loaded` and a test has to assert it before relying on anything else here.
    AdOnTheShop() : harness(test::GameAssets(), 0.0) {
        loaded = harness.Load(game::scenes::kShop, test::GameAssets() / "scenes" / "shop.tmj");
        engine::MemoryLog log;
        const auto ids =
            game::AdIdentifiers::FromFile(test::GameAssets() / "config" / "ads.json", log);
        harness.ads.Initialize(ids.application);
        unit = ids.interstitial;
        Reload();
    }
    // A new ad, loaded and ready to show.
    void Reload() {
        // The new ad is made first; the assignment then frees the one held before, so the fixture
        // owns one ad at a time.
        ad = harness.ads.CreateInterstitial(unit);
        ad->LoadAd({});
        // The harness was given a load time of 0.0, so two frames are enough for the ad to load. A
        // longer load time would need a longer wait here, since Show does not ask whether the ad
        // is ready.
        harness.Frames(2);
    }
    void Show() {
        ad->Show();
        // The frame lets the shown ad reach the scene before a test looks for its posters.
        harness.Frames(1);
    }
    // The one poster on show; null when none or several are.
    const game::HouseAdPoster* ShownPoster() {
        // Call this while an ad is on screen: the "HouseAdPosters" object is used without a check
        // for null. The posters are its children, and the walk goes on after the first active one
        // so that a second one is noticed.
        const game::HouseAdPoster* shown = nullptr;
        int count = 0;
        for (const auto& poster : harness.Find("HouseAdPosters")->children()) {
            if (!poster->activeSelf()) continue;
            shown = poster->GetComponent<game::HouseAdPoster>();
            ++count;
        }
        // With two active posters `shown` points at the later one and count is 2, so the answer is
        // null rather than an arbitrary pick of the two.
        return count == 1 ? shown : nullptr;
    }
    // An empty name stands for no single poster, which lets a test compare names without handling
    // a null pointer.
    std::string ShownName() {
        const game::HouseAdPoster* poster = ShownPoster();
        return poster ? poster->object().name() : "";
    }

    test::GameHarness harness;
    bool loaded = false;
    std::string unit;
    // Declared after the harness, so it is destroyed before the harness whose ad service made it.
    std::unique_ptr<game::InterstitialAd> ad;
};

// Builds the name a poster's object carries in the scene: Bear(3) gives "HouseAdPosterBear3". The
// names of the figures, prices and icons are this name with a suffix, so a renamed object in the
// scene has to be matched here.
std::string PosterOf(const TestEntry& entry) {
    const char* kind = entry.kind == TestEntry::Item        ? "Item"
                       : entry.kind == TestEntry::Butterfly ? "Butterfly"
                                                            : "Bear";
    return "HouseAdPoster" + std::string(kind) + std::to_string(entry.number);
}

void Own(engine::PreferenceStore& store, const TestEntry& entry) {
    test::Prepare(store, entry, test::EntryState::Owned);
}

// Entries are compared by poster name, which joins kind and number, so Item(2) and Butterfly(2)
// stay apart. With Item(7) as `left`, the one entry skipped is the one named "HouseAdPosterItem7";
// with nothing in `left`, no entry is skipped.
void OwnAllBut(engine::PreferenceStore& store, const std::optional<TestEntry>& left) {
    for (const TestEntry& entry : test::AllEntries()) {
        if (!left || PosterOf(entry) != PosterOf(*left)) Own(store, entry);
    }
}

// One row of the choice test: what the store holds before the ad is shown, and whether the boy
// (true) or the girl (false) must then be on the poster.
struct ChoiceCase {
    const char* name;
    std::optional<int> characterType;      // none: no choice stored
    std::optional<TestEntry> onlyOneLeft;  // none: everything owned
    bool boy;
};

// GoogleTest finds this overload through the type's namespace and uses it in its messages, so it
// has to stay in the same namespace as ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

// Of the stored values tried, 1 gives the boy; 2, 5 and a missing value give the girl. Leaving a
// single entry unowned makes the expected poster certain despite the random pick.
const ChoiceCase kChoices[] = {
    {"BoyPlayerSeesTheBoy", 1, Item(7), true},
    {"GirlPlayerSeesTheGirl", 2, Item(7), false},
    {"OddStoredValueSeesTheGirlAsALevelDoes", 5, Item(7), false},
    {"NoChoiceYetSeesTheGirlAsALevelDoes", std::nullopt, Item(7), false},
    {"ButterflyFliesBesideTheBoy", 1, Butterfly(2), true},
    {"ButterflyFliesBesideTheGirl", 2, Butterfly(3), false},
    {"TheOnlyBearLeftIsAdvertised", 1, Bear(3), true},
    {"EverythingOwnedStillShowsOnePoster", 2, std::nullopt, false},
};

class HouseAdChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(HouseAdChoiceTest, ShowsAnEntryNotOwnedOnThePlayersCharacter) {
    const ChoiceCase& c = GetParam();
    AdOnTheShop one;
    ASSERT_TRUE(one.loaded);
    // The store is filled after the ad has loaded and before it is shown, so the test also
    // requires the poster to be chosen from the state at showing. A missing choice leaves the key
    // absent instead of writing a zero.
    if (c.characterType) one.harness.store.SetInt(game::keys::kCharacterType, *c.characterType);
    OwnAllBut(one.harness.store, c.onlyOneLeft);

    one.Show();

    const std::string shown = one.ShownName();
    ASSERT_FALSE(shown.empty()) << "exactly one poster shows";
    // When everything is owned the pick is open, so the test asks for exactly one poster but not
    // for a particular one.
    if (c.onlyOneLeft) {
        EXPECT_EQ(shown, PosterOf(*c.onlyOneLeft));
    }
    // Whether the poster has figures is looked up rather than taken from the case, because the
    // entry is not known in advance when everything is owned. Both figures are checked, so showing
    // the two together fails as well.
    if (one.harness.Find(shown + "Boy")) {
        EXPECT_EQ(one.harness.Shown(shown + "Boy"), c.boy);
        EXPECT_EQ(one.harness.Shown(shown + "Girl"), !c.boy);
    } else {
        // rfind with position 0 can match only at the start, so a result of 0 means the name
        // begins with the bear prefix.
        EXPECT_EQ(shown.rfind("HouseAdPosterBear", 0), 0u) << "only a bear has no character";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseAdChoiceTest, testing::ValuesIn(kChoices), test::CaseName{});

// With nothing owned, the pick follows the engine's random numbers: every entry comes up.
TEST(HouseAd, EveryEntryCanComeUpWhileNothingIsOwned) {
    AdOnTheShop one;
    ASSERT_TRUE(one.loaded);
    std::set<std::string> seen;
    // The loop stops as soon as there are as many names as entries; 300 is the limit that keeps a
    // pick which leaves an entry out from looping forever.
    for (int ad = 0; ad < 300 && seen.size() < test::AllEntries().size(); ++ad) {
        one.Show();
        seen.insert(one.ShownName());
        // The name is read while the ad is up; Destroy then ends that ad before Reload makes the
        // next one.
        one.ad->Destroy();
        one.Reload();
    }
    for (const TestEntry& entry : test::AllEntries()) {
        EXPECT_EQ(seen.count(PosterOf(entry)), 1u) << PosterOf(entry);
    }
}

// The price on the poster is the price the shop screen charges for that entry, in its
// currency, and there is a poster for every entry and no other.
TEST(HouseAd, EveryPosterShowsThePricesTheShopCharges) {
    AdOnTheShop one;
    ASSERT_TRUE(one.loaded);
    // One showing is enough for the whole comparison: the posters that were not picked are in the
    // scene too, inactive, and Find returns them as well.
    one.Show();
    const auto* shop = one.harness.ComponentOf<game::ShopManager>("ShopManager");
    ASSERT_NE(shop, nullptr);
    std::set<std::string> advertised;
    for (const game::ShopEntry& entry : shop->entries()) {
        const std::string poster = PosterOf(test::TestEntryOf(entry));
        ASSERT_NE(one.harness.Find(poster), nullptr) << poster;
        advertised.insert(poster);
        // Gathers the currencies the shop takes for this entry, so that the loop further down can
        // tell which price must be missing.
        std::set<std::string> currencies;
        for (const game::ShopOffer& offer : entry.offers) {
            // The word is part of the object names: a coin offer for item 7 is looked up as
            // "HouseAdPosterItem7CoinPrice" and "HouseAdPosterItem7CoinIcon".
            const std::string currency =
                offer.currency == game::Currency::Coins ? "Coin" : "Diamond";
            currencies.insert(currency);
            const auto* price =
                one.harness.ComponentOf<engine::UiText>(poster + currency + "Price");
            ASSERT_NE(price, nullptr) << poster << " " << currency;
            EXPECT_EQ(price->text(), std::to_string(offer.price)) << poster;
            const auto* icon = one.harness.ComponentOf<engine::UiImage>(poster + currency + "Icon");
            ASSERT_NE(icon, nullptr) << poster;
            EXPECT_NE(icon->image().find(currency == "Coin" ? "icon_coin" : "icon_diamond"),
                      std::string::npos)
                << poster;
        }
        // An entry sold for coins alone leaves {"Coin"} in the set, so its poster must have no
        // "DiamondPrice" object.
        for (const char* currency : {"Coin", "Diamond"}) {
            if (currencies.count(currency) == 0) {
                EXPECT_EQ(one.harness.Find(poster + currency + "Price"), nullptr)
                    << poster << " offers no price the shop does not";
            }
        }
    }
    // Every shop entry's poster was found above, so an equal count leaves no room for a poster
    // without a shop entry.
    EXPECT_EQ(one.harness.Find("HouseAdPosters")->children().size(), advertised.size());
}

// A scene that must be refused: the fixture's file name, the object the error has to name and the
// reason it has to give.
struct BadPosterCase {
    const char* file;
    const char* object;
    const char* says;
};

void PrintTo(const BadPosterCase& c, std::ostream* out) {
    *out << c.object;
}

const BadPosterCase kBadPosters[] = {
    {"bad_poster_kind.tmj", "HatPoster", "kind must be item, butterfly or bear"},
    {"bad_poster_number.tmj", "FourthBearPoster", "number must be 1 to 3"},
    {"bad_poster_figures.tmj", "BoyOnlyPoster", "boyFigure and girlFigure go together"},
};

class BadPosterTest : public testing::TestWithParam<BadPosterCase> {};

TEST_P(BadPosterTest, RefusesToLoadAndSaysWhy) {
    const BadPosterCase& bad = GetParam();
    test::GameHarness harness;
    // Load reports a refused scene by returning false; the reason is then read from the engine.
    // The scene number plays no part in what is checked.
    EXPECT_FALSE(harness.Load(1, test::GameFixtures() / "ads" / bad.file));
    const std::string& error = harness.engine->lastLoadError();
    EXPECT_NE(error.find(bad.object), std::string::npos) << error;
    EXPECT_NE(error.find(bad.says), std::string::npos) << error;
}

// The rows have no name field, so the test names are taken from `object`, which therefore has to
// differ from row to row.
INSTANTIATE_TEST_SUITE_P(Scenes, BadPosterTest, testing::ValuesIn(kBadPosters),
                         test::CaseName<&BadPosterCase::object>{});

}  // namespace
