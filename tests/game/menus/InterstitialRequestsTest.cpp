// Every screen asks the ad network for one interstitial per button that can show one
// (and a level for its death screen), and for none besides: an ad asked for and never
// shown only costs the network's fill.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "game/platform/AdSdk.hpp"
#include "tests/game/menus/MenuHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

namespace scenes = game::scenes;

class NeverLoadingAd : public game::InterstitialAd {
  public:
    void LoadAd(const game::AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};

class NeverLoadingBanner : public game::BannerView {
  public:
    void LoadAd(const game::AdRequest&) override {}
    void Destroy() override {}
};

class NeverLoadingVideo : public game::RewardedVideo {
  public:
    void LoadAd(const game::AdRequest&, const std::string&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class CountingAdSdk : public game::AdSdk {
  public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<game::InterstitialAd> CreateInterstitial(const std::string&) override {
        ++created;
        return std::make_unique<NeverLoadingAd>();
    }
    std::unique_ptr<game::BannerView> CreateBanner(const std::string&, game::AdSize,
                                                   game::AdPosition) override {
        return std::make_unique<NeverLoadingBanner>();
    }
    game::RewardedVideo& SharedRewardedVideo() override { return video; }
    int created = 0;
    NeverLoadingVideo video;
};

struct ScreenCase {
    const char* name;
    int scene;
    int interstitials;
};

const ScreenCase kScreens[] = {
    {"MainMenu", scenes::kMainMenu, 3},  // the game, shop and settings buttons
    {"Settings", scenes::kSettings, 1},  // back to the menu
    {"Shop", scenes::kShop, 1},
    {"Rewards", scenes::kRewards, 2},  // back to the menu, and the screen's own
    {"CharacterChoice", scenes::kCharacterChoice, 0},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class InterstitialRequests : public testing::TestWithParam<ScreenCase> {};

TEST_P(InterstitialRequests, OnePerButtonThatCanShowOne) {
    CountingAdSdk sdk;
    test::MenuHarness h(std::nullopt, &sdk);
    ASSERT_TRUE(h.Open(GetParam().scene)) << h.engine->lastLoadError();
    EXPECT_EQ(sdk.created, GetParam().interstitials);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterstitialRequests, testing::ValuesIn(kScreens),
                         test::CaseName{});

TEST(InterstitialRequests, ALevelAsksForOneForItsDeathScreen) {
    CountingAdSdk sdk;
    test::GameHarness h(test::GameAssets(), std::nullopt, &sdk);
    ASSERT_TRUE(h.Load(1, test::GameAssets() / "scenes" / "level_1.tmj"))
        << h.engine->lastLoadError();
    EXPECT_EQ(sdk.created, 1);
}

}  // namespace
