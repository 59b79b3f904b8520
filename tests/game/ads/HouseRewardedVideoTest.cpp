// The house network's rewarded video and banner: when they load, what a shown video puts
// on screen, that a video played to the end raises rewarded before closed and one closed
// early only closed, that handlers add up, and where a banner goes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/MemoryLog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace {

// One frame at 60 frames a second, used as the margin for stopping just short of a time limit and
// then stepping over it.
constexpr float kFrame = 1.0f / 60.0f;
using Events = std::vector<std::string>;

// Function statics are set up on the first call, `log` before `ids`, so the file is read once and
// later calls return the same object.
const game::AdIdentifiers& Ids() {
    static engine::MemoryLog log;
    static const auto ids =
        game::AdIdentifiers::FromFile(test::GameAssets() / "config" / "ads.json", log);
    return ids;
}

// The shared video on the settings screen, with every event it raises written down.
class SharedVideo {
  public:
    explicit SharedVideo(std::optional<double> loadSeconds)
        : harness(test::GameAssets(), loadSeconds), video(harness.ads.SharedRewardedVideo()) {
        loaded =
            harness.Load(game::scenes::kSettings, test::GameAssets() / "scenes" / "settings.tmj");
        harness.ads.Initialize(Ids().application);
        Listen();
    }
    void Listen(const std::string& who = "") {
        listening.push_back(
            video.OnAdLoaded.Subscribe([this, who] { events.push_back(who + "loaded"); }));
        listening.push_back(
            video.OnAdOpening.Subscribe([this, who] { events.push_back(who + "opening"); }));
        listening.push_back(
            video.OnAdRewarded.Subscribe([this, who] { events.push_back(who + "rewarded"); }));
        listening.push_back(
            video.OnAdClosed.Subscribe([this, who] { events.push_back(who + "closed"); }));
    }
    // Loads, waits for it and shows it.
    void LoadAndShow() {
        video.LoadAd({}, Ids().rewarded);
        harness.Frames(2);
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
    }
    std::string Countdown() {
        auto* text = harness.ComponentOf<engine::UiText>("HouseVideoCountdown");
        return text ? text->text() : "(no countdown)";
    }

    test::GameHarness harness;
    game::RewardedVideo& video;
    bool loaded = false;
    Events events;
    std::vector<engine::Subscription> listening;
};

TEST(HouseRewardedVideo, PlayedToTheEndRaisesRewardedBeforeClosed) {
    SharedVideo one(0.0);
    ASSERT_TRUE(one.loaded);
    one.LoadAndShow();
    EXPECT_NE(one.harness.Find("HouseVideo"), nullptr) << "a shown video is on screen at once";
    EXPECT_EQ(one.Countdown(), "Reward in 10 s");
    // The opening event comes with the next frame, not from inside Show, so one frame has to pass
    // before the events are compared.
    one.harness.Frames(1);
    EXPECT_EQ(one.events, (Events{"loaded", "opening"}));
    // One frame has already passed, so this reaches 10 s less one frame. The countdown rounds up:
    // with a sixtieth of a second left it still says 1 s. The three frames that follow lead to two
    // frames past the end.
    one.harness.Seconds(10.0f - 2 * kFrame);
    EXPECT_EQ(one.events.size(), 2u) << "not yet at its end";
    EXPECT_EQ(one.Countdown(), "Reward in 1 s");
    one.harness.Frames(3);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "rewarded"}));
    EXPECT_EQ(one.Countdown(), "Reward earned!");
    ASSERT_TRUE(one.harness.Shown("AdClose"));
    // The reward does not close the video by itself; closed is raised after this tap, which keeps
    // the two events in order.
    one.harness.input.Tap("AdClose");
    one.harness.Frames(2);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "rewarded", "closed"}));
    EXPECT_EQ(one.harness.Find("HouseVideo"), nullptr);
}

TEST(HouseRewardedVideo, ClosedBeforeTheEndIsOnlyClosed) {
    SharedVideo one(0.0);
    one.LoadAndShow();
    // Stops two frames before the close button is due; the further 0.1 s leads to about 2.07 s,
    // just past it.
    one.harness.Seconds(2.0f - 2 * kFrame);
    EXPECT_FALSE(one.harness.Shown("AdClose")) << "the close button waits 2 s";
    one.harness.Seconds(0.1f);
    ASSERT_TRUE(one.harness.Shown("AdClose"));
    one.harness.input.Tap("AdClose");
    // Runs well beyond the 10 s the video lasts, so a reward still counting down after the close
    // would be caught.
    one.harness.Seconds(12.0f);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "closed"}));
}

TEST(HouseRewardedVideo, HandlersAddUpAndGoOneSetAtATime) {
    SharedVideo one(0.0);
    one.Listen("second ");
    one.LoadAndShow();
    // LoadAndShow runs no frame after Show, so opening is not in the list yet. The order shows
    // that the handlers run in the order they subscribed.
    EXPECT_EQ(one.events, (Events{"loaded", "second loaded"}));
    EXPECT_EQ(one.video.OnAdRewarded.subscriberCount(), 2u);
}

TEST(HouseRewardedVideo, CanBeLoadedAgainAfterItsCloseAndTellsLateListenersItHasLoaded) {
    SharedVideo one(0.0);
    one.LoadAndShow();
    one.harness.Seconds(2.1f);
    one.harness.input.Tap("AdClose");
    one.harness.Frames(2);
    // Showing uses the loaded video up, so another LoadAd is needed before it can be shown again.
    EXPECT_FALSE(one.video.IsLoaded());
    one.events.clear();
    one.video.LoadAd({}, Ids().rewarded);
    one.harness.Frames(2);
    EXPECT_EQ(one.events, Events{"loaded"});
    // A screen that asks for a video already loaded hears of it at the next frame.
    one.video.LoadAd({}, Ids().rewarded);
    one.harness.Frames(1);
    EXPECT_EQ(one.events, (Events{"loaded", "loaded"}));
}

TEST(HouseRewardedVideo, NeverLoadsWithoutFillOrWithABadUnit) {
    // No load time means the network has no ad to give: 30 s pass without the video loading and
    // without an event.
    SharedVideo none(std::nullopt);
    none.video.LoadAd({}, Ids().rewarded);
    none.harness.Seconds(30.0f);
    EXPECT_FALSE(none.video.IsLoaded());
    EXPECT_TRUE(none.events.empty());

    SharedVideo bad(0.0);
    // The tilde is the form of an application identifier; an ad unit identifier has a slash in
    // that place. With a load time of 0.0, the identifier alone can be what keeps the video from
    // loading.
    bad.video.LoadAd({}, "ca-app-pub-1234~5678");
    bad.harness.Seconds(2.0f);
    EXPECT_FALSE(bad.video.IsLoaded());
    EXPECT_TRUE(bad.harness.log.Contains(engine::LogLevel::Warning, "not an ad unit identifier"));
}

TEST(HouseRewardedVideo, AVideoWhoseScreenWentIsClosedUnwatched) {
    SharedVideo one(0.0);
    one.LoadAndShow();
    one.harness.Frames(1);
    // Loading the settings scene again replaces the scene the video was shown in, which has to end
    // the video.
    ASSERT_TRUE(
        one.harness.Load(game::scenes::kSettings, test::GameAssets() / "scenes" / "settings.tmj"));
    // Eleven seconds exceed the length of the video, so one that went on without its screen would
    // have added a rewarded event.
    one.harness.Seconds(11.0f);
    EXPECT_EQ(one.events, (Events{"loaded", "opening", "closed"}));
}

// Creates the banner but does not load it, so that a test can look at the time before LoadAd.
// `banner` is declared after `harness` and is therefore destroyed first.
struct BannerRun {
    explicit BannerRun(std::optional<double> loadSeconds, const std::string& unit = Ids().banner)
        : harness(test::GameAssets(), loadSeconds) {
        harness.Load(game::scenes::kSettings, test::GameAssets() / "scenes" / "settings.tmj");
        harness.ads.Initialize(Ids().application);
        banner = harness.ads.CreateBanner(unit, game::AdSize::Banner, game::AdPosition::Bottom);
    }
    test::GameHarness harness;
    std::unique_ptr<game::BannerView> banner;
};

TEST(HouseBanner, ShowsAtTheBottomOnceLoadedAndGoesWhenDestroyed) {
    BannerRun run(1.0);
    // Two seconds exceed the load time of 1 s, so the check below shows that creating a banner
    // does not start its loading.
    run.harness.Seconds(2.0f);
    EXPECT_EQ(run.harness.Find("HouseBanner"), nullptr) << "an unloaded banner shows nothing";
    run.banner->LoadAd({});
    // Two frames short of the load time, and three more frames then lead to one frame past it.
    run.harness.Seconds(1.0f - 2 * kFrame);
    EXPECT_EQ(run.harness.Find("HouseBanner"), nullptr);
    run.harness.Frames(3);
    engine::SceneObject* card = run.harness.Find("HouseBanner");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy());
    // The sizes cover 16:9, 4:3 and 21:9. In each, the lower edge of the banner must meet the
    // lower edge of the canvas and their middles must agree, within half a canvas unit; y grows
    // downwards.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
        const auto canvas = engine::Canvas::ForScreen(width, height);
        const auto rect = card->GetComponent<engine::UiElement>()->CanvasRect(canvas);
        EXPECT_NEAR(rect.y + rect.h, canvas.size.y, 0.5f) << width << "x" << height;
        EXPECT_NEAR(rect.x + rect.w * 0.5f, canvas.size.x * 0.5f, 0.5f) << width << "x" << height;
    }
    run.banner->Destroy();
    run.harness.Frames(1);
    EXPECT_EQ(run.harness.Find("HouseBanner"), nullptr);
}

TEST(HouseBanner, NeverShowsWithoutFillOrWithABadUnit) {
    BannerRun none(std::nullopt);
    none.banner->LoadAd({});
    none.harness.Seconds(5.0f);
    EXPECT_EQ(none.harness.Find("HouseBanner"), nullptr);

    // The load time is 0.0 here, so a missing banner can be put down to the unit and not to the
    // wait.
    BannerRun bad(0.0, "banner");
    bad.banner->LoadAd({});
    bad.harness.Seconds(1.0f);
    EXPECT_EQ(bad.harness.Find("HouseBanner"), nullptr);
}

}  // namespace
