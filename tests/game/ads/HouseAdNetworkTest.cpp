// Our house-ad network: when requests load, the card it shows, the order and timing of its
// events (always at the start of a frame, never inside a call), and its fallback for an ad
// that is never closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MemoryLog.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Length of a default harness frame; the tests use it to stop just before or after a deadline.
constexpr float kFrame = 1.0f / 60.0f;

// One interstitial on the shop screen, with every event it raises written down.
class OneAd {
  public:
    explicit OneAd(std::optional<double> loadSeconds, std::string app = Ids().application,
                   std::string unit = Ids().interstitial)
        : harness(test::GameAssets(), loadSeconds) {
        loaded = harness.Load(game::scenes::kShop, test::GameAssets() / "scenes" / "shop.tmj");
        harness.ads.Initialize(app);
        ad = harness.ads.CreateInterstitial(unit);
        listening.push_back(ad->OnAdLoaded.Subscribe([this] { events.push_back("loaded"); }));
        listening.push_back(ad->OnAdOpening.Subscribe([this] { events.push_back("opening"); }));
        listening.push_back(ad->OnAdClosed.Subscribe([this] { events.push_back("closed"); }));
        ad->LoadAd({});
    }
    static const game::AdIdentifiers& Ids() {
        static engine::MemoryLog log;
        static const auto ids =
            game::AdIdentifiers::FromFile(test::GameAssets() / "config" / "ads.json", log);
        return ids;
    }
    engine::SceneObject* Card() { return harness.Find("HouseAd"); }

    test::GameHarness harness;
    bool loaded = false;
    std::unique_ptr<game::InterstitialAd> ad;
    std::vector<std::string> events;
    std::vector<engine::Subscription> listening;
};

using Events = std::vector<std::string>;

TEST(HouseAdNetwork, RaisesLoadedOpeningClosedEachAtTheStartOfAFrame) {
    OneAd one(1.0);
    ASSERT_TRUE(one.loaded);
    EXPECT_TRUE(one.events.empty()) << "nothing is raised inside a call";
    // Two frames short of the second. The three frames that follow carry it one frame past, which
    // leaves room for rounding on both sides.
    one.harness.Seconds(1.0f - 2 * kFrame);
    EXPECT_FALSE(one.ad->IsLoaded());
    one.harness.Frames(3);
    EXPECT_TRUE(one.ad->IsLoaded());
    EXPECT_EQ(one.events, Events{"loaded"});

    one.ad->Show();
    EXPECT_NE(one.Card(), nullptr) << "a shown ad is on screen at once";
    // Showing uses the ad up at once, even though its opening event is still to come.
    EXPECT_FALSE(one.ad->IsLoaded());
    EXPECT_EQ(one.events, Events{"loaded"}) << "opening waits for the next frame";
    one.harness.Frames(1);
    EXPECT_EQ(one.events, (Events{"loaded", "opening"}));

    // Tapped while the button is still hidden; the count must stay at two.
    one.harness.input.Tap("AdClose");
    one.harness.Frames(1);
    EXPECT_EQ(one.events.size(), 2u) << "the tap before the close button shows does nothing";
    one.harness.Seconds(2.0f);
    ASSERT_TRUE(one.harness.Shown("AdClose"));
    one.harness.input.Tap("AdClose");
    // This frame handles the tap. The event waits for the start of the next one, so the order seen
    // by a handler does not depend on when in a frame the tap arrived.
    one.harness.Frames(1);
    EXPECT_EQ(one.events.size(), 2u) << "closed is raised at the start of the next frame";
    one.harness.Frames(2);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "closed"}));
    EXPECT_EQ(one.Card(), nullptr);
}

TEST(HouseAdNetwork, CloseButtonAppearsTwoSecondsIntoTheAd) {
    OneAd one(0.0);
    // A delay of zero still needs a frame to load, and Show needs a loaded ad.
    one.harness.Frames(2);
    one.ad->Show();
    one.harness.Seconds(2.0f - 2 * kFrame);
    EXPECT_FALSE(one.harness.Shown("AdClose"));
    one.harness.Frames(3);
    EXPECT_TRUE(one.harness.Shown("AdClose"));
    const auto* card = one.Card()->GetComponent<game::HouseAdCard>();
    int posters = 0;
    for (const engine::SceneObject* poster : one.harness.Find("HouseAdPosters")->children()) {
        // Adds 1 for each active poster, so the sum is the number that show.
        posters += poster->activeSelf();
    }
    EXPECT_EQ(posters, 1) << "one poster shows";
    EXPECT_GE(card->shownPoster(), 0);
}

// A finger on the card never reaches the screen's buttons below it.
TEST(HouseAdNetwork, TheCardKeepsTapsOffTheScreenBelow) {
    OneAd one(0.0);
    one.harness.Frames(2);
    one.ad->Show();
    one.harness.Frames(1);
    // Raw pointer events at the button's position, rather than a tap by name, so that the card on
    // top gets its chance to catch them.
    const engine::Vec2 playButton = one.harness.Find("PlayButton")->position().xy();
    one.harness.input.Push({engine::PointerEvent::Kind::Down, 1, playButton});
    one.harness.input.Push({engine::PointerEvent::Kind::Up, 1, playButton});
    // Long enough for a click to sound and a scene change to happen, yet short of the two seconds
    // after which the close button appears.
    one.harness.Seconds(1.5f);
    EXPECT_EQ(one.harness.audio.PlayCount("ClickSound"), 0);
    EXPECT_EQ(one.harness.engine->sceneNumber(), game::scenes::kShop);
}

struct LoadCase {
    const char* name;
    std::optional<double> loadSeconds;
    float notYet;  // seconds at which the ad has not loaded
    // Both times count from the request. Zero works as the mark for never, because even an ad with
    // no delay needs a frame.
    float loaded;  // seconds by which it has (0: never, checked at notYet)
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(HouseAdLoadTest, LoadsAfterItsDelay) {
    const LoadCase& c = GetParam();
    OneAd one(c.loadSeconds);
    one.harness.Seconds(c.notYet);
    EXPECT_FALSE(one.ad->IsLoaded());
    // For the case that never loads, the thirty seconds already run are the whole test.
    if (c.loaded == 0.0f) {
        EXPECT_TRUE(one.events.empty());
        return;
    }
    // Only the rest of the time: for the one-second case 0.95 s have passed, so 0.1 s more reaches
    // 1.05.
    one.harness.Seconds(c.loaded - c.notYet);
    EXPECT_TRUE(one.ad->IsLoaded());
    EXPECT_EQ(one.events, Events{"loaded"});
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseAdLoadTest,
                         testing::Values(LoadCase{"FillAfterOneSecond", 1.0, 0.95f, 1.05f},
                                         LoadCase{"DelayZeroLoadsAtTheNextFrame", 0.0, 0.0f,
                                                  kFrame},
                                         LoadCase{"DelayOfSomeSeconds", 2.5, 2.45f, 2.55f},
                                         LoadCase{"NoneNeverLoads", std::nullopt, 30.0f, 0.0f}),
                         test::CaseName{});

TEST(HouseAdNetwork, AnAdNeverClosedCountsAsClosedAfterSixtySecondsWithAWarning) {
    OneAd one(0.0);
    one.harness.Frames(2);
    one.ad->Show();
    // With nobody tapping, 59.9 s is just short of the limit; the 0.2 s below carry it past 60.
    one.harness.Seconds(59.9f);
    EXPECT_EQ(one.events, (Events{"loaded", "opening"}));
    EXPECT_NE(one.Card(), nullptr);
    one.harness.Seconds(0.2f);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "closed"}));
    EXPECT_EQ(one.Card(), nullptr);
    EXPECT_TRUE(one.harness.log.Contains(engine::LogLevel::Warning, "not closed within 60 s"));
}

TEST(HouseAdNetwork, ADestroyedAdRaisesNothingMoreAndLeavesTheScreen) {
    OneAd waiting(0.0);
    // Destroyed before the first frame, while its loaded event is still due; that event must be
    // dropped.
    waiting.ad->Destroy();
    waiting.harness.Seconds(2.0f);
    EXPECT_TRUE(waiting.events.empty());

    OneAd showing(0.0);
    showing.harness.Frames(2);
    showing.ad->Show();
    // Destroyed in the same frame as Show, so the opening event is still pending and must not
    // arrive. Only "loaded", raised earlier, remains.
    showing.ad->Destroy();
    showing.harness.Frames(2);
    EXPECT_EQ(showing.events, Events{"loaded"});
    EXPECT_EQ(showing.Card(), nullptr);
}

// Each card is read when an ad of its kind is first asked for, so a missing one is reported
// then, and the others not at all.
TEST(HouseAdNetwork, ACardThatCannotBeReadIsReportedAtTheFirstRequestAndNeverLoads) {
    test::GameHarness harness(test::GameAssets(), 0.0);
    ASSERT_TRUE(harness.Load(game::scenes::kShop, test::GameAssets() / "scenes" / "shop.tmj"));
    harness.ads.SetStage([&harness] { return harness.engine->scene(); }, harness.library,
                         test::GameAssets() / "config");  // a folder without the cards
    harness.ads.Initialize(OneAd::Ids().application);
    EXPECT_FALSE(harness.log.Contains(engine::LogLevel::Warning, "cannot be read"));
    auto ad = harness.ads.CreateInterstitial(OneAd::Ids().interstitial);
    ad->LoadAd({});
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "the ad card cannot be read"));
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "no interstitial ads"));
    EXPECT_FALSE(harness.log.Contains(engine::LogLevel::Warning, "no banners"));
    EXPECT_FALSE(harness.log.Contains(engine::LogLevel::Warning, "no rewarded videos"));
    harness.Seconds(2.0f);
    EXPECT_FALSE(ad->IsLoaded());
}

struct BadIdCase {
    const char* name;
    std::string app;
    std::string unit;
    const char* warning;  // a fragment of the warning, or "" for none
};

void PrintTo(const BadIdCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdBadIdTest : public testing::TestWithParam<BadIdCase> {};

TEST_P(HouseAdBadIdTest, NeverLoads) {
    const BadIdCase& c = GetParam();
    // With a delay of zero a good pair would load at the next frame, so two seconds without an ad
    // can only be due to the identifier.
    OneAd one(0.0, c.app, c.unit);
    one.harness.Seconds(2.0f);
    EXPECT_FALSE(one.ad->IsLoaded());
    EXPECT_TRUE(one.events.empty());
    // Tests the first character: an empty fragment skips the check and does not claim that the log
    // is quiet.
    if (*c.warning) {
        EXPECT_TRUE(one.harness.log.Contains(engine::LogLevel::Warning, c.warning));
    }
}

// In each case one identifier is spoiled and the other is good, so the warning can be traced to
// the one under test.
INSTANTIATE_TEST_SUITE_P(
    Cases, HouseAdBadIdTest,
    testing::Values(BadIdCase{"UnitFormAsApplication", "ca-app-pub-1234/5678",
                              OneAd::Ids().interstitial, "not an application identifier"},
                    BadIdCase{"ApplicationFormAsUnit", OneAd::Ids().application,
                              "ca-app-pub-1234~5678", "not an ad unit identifier"},
                    BadIdCase{"LettersInTheNumbers", OneAd::Ids().application,
                              "ca-app-pub-12a4/5678", "not an ad unit identifier"},
                    // An empty identifier was reported where it was configured.
                    BadIdCase{"EmptyApplication", "", OneAd::Ids().interstitial, ""}),
    test::CaseName{});

// The cards are read when an ad of their kind is first asked for: a folder without them
// is heard of then, once, and that kind of ad never loads.
TEST(HouseAdNetwork, ACardThatCannotBeReadIsWarnedOfWhenFirstAskedAndItsAdsNeverLoad) {
    test::TempFolder folder;
    engine::MemoryLog log;
    engine::AssetLibrary library(folder.path());
    game::HouseAdNetwork network({}, log);
    network.SetStage([] { return nullptr; }, library, folder.path() / "templates");
    network.Initialize(OneAd::Ids().application);
    EXPECT_TRUE(log.lines.empty()) << "nothing is read before an ad is asked for";
    std::vector<std::unique_ptr<game::InterstitialAd>> ads;
    for (int i = 0; i < 2; ++i) {
        ads.push_back(network.CreateInterstitial(OneAd::Ids().interstitial));
        ads.back()->LoadAd({});
    }
    for (int frame = 0; frame < 180; ++frame) network.BeginFrame(kFrame);
    for (const auto& ad : ads) EXPECT_FALSE(ad->IsLoaded());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no interstitial ads will load"));
}

}  // namespace
