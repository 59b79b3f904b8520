// The shop's nine pages: each page change clicks, closes the panel's cover, swaps the page
// and its navigation group a second later and opens the cover again; presses overlap
// freely; every visit starts on page 1. And the three counters of stored totals.
#include <gtest/gtest.h>

#include "engine/ui/UiText.hpp"
#include "tests/game/shop/ShopHarness.hpp"

namespace {

namespace keys = game::keys;

// Indexed by page - 1, with a null entry for page 1, which has no group. The names do not follow
// the page numbers to the end: page 7 has "bothMenu", page 8 "bothMenu2" and page 9 "backMenu6".
const char* const kGroupOfPage[] = {nullptr,     "backMenu", "backMenu2", "backMenu3", "backMenu4",
                                    "backMenu5", "bothMenu", "bothMenu2", "backMenu6"};
// Every group named above, so that the groups which must be hidden are checked along with the one
// shown.
const char* const kGroups[] = {"backMenu",  "backMenu2", "backMenu3", "backMenu4",
                               "backMenu5", "backMenu6", "bothMenu",  "bothMenu2"};

void ExpectPage(test::ShopHarness& h, int page) {
    EXPECT_EQ(h.PageShown(), page);
    for (const char* group : kGroups) {
        // The null test has to come first, because comparing a string with a null pointer is
        // undefined. For page 1 it makes the expectation false for all eight groups.
        const bool expected =
            kGroupOfPage[page - 1] && std::string(group) == kGroupOfPage[page - 1];
        EXPECT_EQ(h.Shown(group), expected) << "page " << page << ", " << group;
    }
}

class ShopPageTest : public testing::TestWithParam<int> {};

TEST_P(ShopPageTest, ChangesBehindTheClosedPanel) {
    const int page = GetParam();
    test::ShopHarness h;
    h.OpenShop();
    // A visit starts on page 1, so that case moves to page 4 first; otherwise the page before and
    // after would be equal and the check at 0.9 s would prove nothing.
    if (page == 1) h.GoToPage(4);
    const int before = h.PageShown();
    const int clicks = h.Clicks();
    h.Tap(test::kPageHandlers[page - 1]);
    EXPECT_EQ(h.Clicks(), clicks + 1);
    EXPECT_EQ(h.PanelClip(), "close");
    // The two waits bracket the swap: at 0.9 s the old page must still be there, at 1.05 s the new
    // one.
    h.Seconds(0.9f);
    EXPECT_EQ(h.PageShown(), before);
    h.Seconds(0.15f);
    ExpectPage(h, page);
    EXPECT_EQ(h.PanelClip(), "open");
}

// Range leaves out its end, so this runs pages 1 to 9.
INSTANTIATE_TEST_SUITE_P(Pages, ShopPageTest, testing::Range(1, 10));

TEST(ShopPages, ThePageShownAlreadyPlaysTheWholeChange) {
    test::ShopHarness h;
    h.OpenShop();
    h.GoToPage(3);
    h.Tap("ThirdPage");
    EXPECT_EQ(h.PanelClip(), "close");
    h.Seconds(test::ShopHarness::kPageChangeSeconds);
    ExpectPage(h, 3);
    EXPECT_EQ(h.PanelClip(), "open");
}

TEST(ShopPages, TwoPressesHalfASecondApartEachChangeThePage) {
    test::ShopHarness h;
    h.OpenShop();
    h.Tap("ThirdPage");
    h.Seconds(0.5f);
    h.Tap("SeventhPage");
    EXPECT_EQ(h.Clicks(), 2);
    h.Seconds(0.55f);  // the first change is done
    ExpectPage(h, 3);
    // The second press came at 0.5 s, so its own change is due at about 1.5 s; this wait ends at
    // 1.55 s.
    h.Seconds(0.5f);
    ExpectPage(h, 7);
}

TEST(ShopPages, TheArrowsStepOnePage) {
    test::ShopHarness h;
    h.OpenShop();
    h.Tap("Page1Next");
    h.Seconds(test::ShopHarness::kPageChangeSeconds);
    ExpectPage(h, 2);
    h.Tap("Page2Next");
    h.Seconds(test::ShopHarness::kPageChangeSeconds);
    ExpectPage(h, 3);
    h.Tap("Page3Back");
    h.Seconds(test::ShopHarness::kPageChangeSeconds);
    ExpectPage(h, 2);
}

TEST(ShopPages, LeavingOnPageFiveAndComingBackOpensPageOne) {
    test::ShopHarness h;
    h.OpenShop();
    h.GoToPage(5);
    h.Tap("MenuButton");
    h.Seconds(1.1f);
    ASSERT_EQ(h.sceneNumber(), game::scenes::kMainMenu);
    h.Tap("ShopButton");
    h.Seconds(1.1f);
    ASSERT_EQ(h.sceneNumber(), game::scenes::kShop);
    ExpectPage(h, 1);
}

struct CounterCase {
    const char* text;
    const char* key;
};

TEST(ShopCounters, ShowTheStoredTotalsAndZeroForAbsentKeys) {
    const CounterCase counters[] = {
        {"CoinsCount", keys::kTotalCoins},
        {"DiamondsCount", keys::kTotalDiamonds},
        {"HeartsCount", keys::kTotalHearts},
    };
    test::ShopHarness h;
    h.run.totalCoins = 77;  // the counters show the store's totals
    h.OpenShop();
    for (const auto& [text, key] : counters) {
        EXPECT_EQ(h.ComponentOf<engine::UiText>(text)->text(), "0") << text;
    }
    int value = 11;
    for (const auto& [text, key] : counters) h.store.SetInt(key, value++);
    h.Frames(1);
    value = 11;
    for (const auto& [text, key] : counters) {
        EXPECT_EQ(h.ComponentOf<engine::UiText>(text)->text(), std::to_string(value++)) << text;
    }
}

}  // namespace
