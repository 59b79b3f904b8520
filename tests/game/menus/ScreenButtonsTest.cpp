// The other screen-changing buttons of the menus (shop, settings, rewards, play, quit) and
// the social links.
#include <gtest/gtest.h>

#include "game/menus/OpenSocial.hpp"
#include "game/player/CharacterController.hpp"
#include "tests/game/menus/MenuHarness.hpp"

namespace {

namespace scenes = game::scenes;

// The `from` and `to` fields are scene numbers as `MenuHarness::sceneNumber` reports them, and
// `button` is the object name that both `Tap` and `Button` are given.
struct RouteCase {
    int from;
    const char* button;
    int to;
};

// googletest finds this overload through the type of its argument, so a failing case is reported
// as its button and starting scene instead of raw bytes.
void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.button << " on " << c.from;
}

class ScreenButtonTest : public testing::TestWithParam<RouteCase> {};

// Plain ways: the button stays live, the screen closes, the target loads a second later.
TEST_P(ScreenButtonTest, ClosesThenLoadsItsScreen) {
    const RouteCase& c = GetParam();
    // The whole route runs twice, each time in a new harness: once with no ad loading time given,
    // and once with ads that need 5 seconds. The route is over after little more than one second,
    // so the slow ad cannot be ready in time to change it.
    for (std::optional<double> ads : {std::optional<double>{}, std::optional<double>{5.0}}) {
        test::MenuHarness h(ads);  // an ad that has not loaded yet changes nothing
        ASSERT_TRUE(h.Open(c.from));
        h.Tap(c.button);
        EXPECT_TRUE(h.Closing());
        // This is what sets the plain way apart from the one with a loaded ad, where the tapped
        // button goes dead at once.
        EXPECT_TRUE(h.Button(c.button)->interactable());
        EXPECT_EQ(h.Clicks(), 1);
        // The two checks bracket the one-second delay. The frame run by `Tap` plus 0.95 seconds
        // falls just short of it, so the old scene must still be there, and four more frames carry
        // the time past it.
        h.Seconds(0.95f);
        EXPECT_EQ(h.sceneNumber(), c.from);
        h.Frames(4);
        EXPECT_EQ(h.sceneNumber(), c.to);
    }
}

// The `PlayButton` row expects level 1, and that button goes by the static
// `CharacterController::level`. The level must therefore be 1 when the case runs; a 4 or 9 left
// over from another test would send it to a different scene.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenButtonTest,
    testing::Values(RouteCase{scenes::kMainMenu, "ShopButton", scenes::kShop},
                    RouteCase{scenes::kMainMenu, "SettingsButton", scenes::kSettings},
                    RouteCase{scenes::kMainMenu, "RewardsButton", scenes::kRewards},
                    RouteCase{scenes::kShop, "MenuButton", scenes::kMainMenu},
                    RouteCase{scenes::kRewards, "MenuButton", scenes::kMainMenu},
                    RouteCase{scenes::kSettings, "MenuButton", scenes::kMainMenu},
                    RouteCase{scenes::kShop, "PlayButton", scenes::LevelScene(1)}));

TEST(ScreenButtons, ShopButtonShowsALoadedAdOnTheWay) {
    test::MenuHarness h(0.5);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    // The ad needs 0.5 seconds to load, so after a full second on the menu it is ready before the
    // tap. That readiness is what sends the button down the ad's way.
    h.Seconds(1.0f);
    h.Tap("ShopButton");
    EXPECT_FALSE(h.Button("ShopButton")->interactable());
    // This passes the one-second closing time, after which the ad comes up in place of the shop.
    h.Seconds(1.05f);
    ASSERT_TRUE(h.AdOnScreen());
    h.Seconds(2.0f);
    // The scene change waits for the ad to be closed, not for a timer: the ad has been up for two
    // seconds by now, and the shop is due within three frames of this tap, counting the tap's own.
    h.Tap("AdClose");
    h.Frames(2);
    EXPECT_EQ(h.sceneNumber(), scenes::kShop);
}

TEST(ScreenButtons, PlayUsesTheLevelAtTheTap) {
    test::MenuHarness h;
    h.run.level = 4;
    ASSERT_TRUE(h.Open(scenes::kShop));
    h.Tap("PlayButton");
    h.run.level = 9;
    h.Seconds(1.1f);
    EXPECT_EQ(h.sceneNumber(), scenes::LevelScene(4));
}

TEST(ScreenButtons, QuitEndsTheApplicationAfterTheCurtain) {
    test::MenuHarness h;
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    h.Tap("QuitButton");
    EXPECT_TRUE(h.Closing());
    // Quitting keeps the same timing as a screen change: nothing is requested just short of one
    // second, and the request is there four frames later.
    h.Seconds(0.95f);
    EXPECT_FALSE(h.engine->quitRequested());
    h.Frames(4);
    EXPECT_TRUE(h.engine->quitRequested());
}

TEST(SocialLinks, EachButtonOpensItsAddress) {
    // Each row pairs a button with a pointer to the member that holds its address. The expected
    // value is then read from the component in the loaded scene, so the scene can change an
    // address without this test changing.
    const std::pair<const char*, std::string game::OpenSocial::*> links[] = {
        {"InstagramButton", &game::OpenSocial::instagramUrl},
        {"FacebookButton", &game::OpenSocial::facebookUrl},
        {"TwitterButton", &game::OpenSocial::twitterUrl}};
    test::MenuHarness h;
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    const auto* social = h.ComponentOf<game::OpenSocial>("Social");
    for (const auto& [button, field] : links) {
        h.Tap(button);
        // This has to stop the test on failure, because calling `back()` on an empty list is
        // undefined.
        ASSERT_FALSE(h.platform.opened.empty()) << button;
        EXPECT_EQ(h.platform.opened.back(), social->*field);
        EXPECT_TRUE(engine::IsWebAddress(h.platform.opened.back()));
    }
    // Three taps must give exactly three openings, so a button that opened its address twice would
    // fail here even though the last entry is right.
    EXPECT_EQ(h.platform.opened.size(), 3u);
    EXPECT_EQ(h.Clicks(), 0);
    EXPECT_EQ(h.sceneNumber(), scenes::kMainMenu);
}

TEST(SocialLinks, AnythingButHttpIsRefusedWithAWarning) {
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com", "",
                             "https://exa mple.com"};
    // A new harness for each address keeps the evidence apart: a warning logged for one address
    // cannot satisfy the check for the next. The last entry has an accepted scheme but a space in
    // its host, so the scheme alone does not decide.
    for (const char* address : refused) {
        test::MenuHarness h;
        ASSERT_TRUE(h.Open(scenes::kMainMenu));
        // The component exists only once the scene is loaded, so the address is replaced after
        // `Open` and before the tap that reads it.
        h.ComponentOf<game::OpenSocial>("Social")->facebookUrl = address;
        h.Tap("FacebookButton");
        EXPECT_TRUE(h.platform.opened.empty()) << address;
        EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "facebookUrl")) << address;
    }
}

}  // namespace
