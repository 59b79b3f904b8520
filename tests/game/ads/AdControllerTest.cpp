// The rewards screen's components on their own: waits a scene may not set, and the
// handlers on the shared rewarded video, which outlives the screen and must not keep any
// of the screen's handlers after it has gone.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/ads/AdController.hpp"
#include "game/ads/ChestController.hpp"
#include "tests/game/menus/MenuHarness.hpp"
#include "tests/support/FloatFieldSetter.hpp"

namespace {

namespace scenes = game::scenes;

// The rewards screen on a clock of today: a chest never opened is ready.
struct RewardsScreen : test::MenuHarness {
    explicit RewardsScreen(std::optional<double> adLoadSeconds) : MenuHarness(adLoadSeconds) {
        clock.Advance(kSecondsTo2026);
    }
    static constexpr double kSecondsTo2026 = 739616.0 * 86400;
};

TEST(RewardChests, AWaitOutsideZeroToThirtyDaysIsRefusedByName) {
    test::GameHarness h;
    game::AdController controller(h.gameContext);
    EXPECT_EQ(controller.CheckFields(), "");
    const float bad[] = {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 3.0e9f};
    for (float wait : bad) {
        ASSERT_TRUE(test::FloatFieldSetter("msToWait2", wait).SetOn(controller));
        EXPECT_NE(controller.CheckFields().find("msToWait2"), std::string::npos) << wait;
        game::ChestController chest(h.run);
        chest.msToWait = wait;
        EXPECT_NE(chest.CheckFields().find("msToWait"), std::string::npos) << wait;
    }
}

TEST(RewardChests, LeavingTheScreenTakesItsHandlersOffTheSharedVideo) {
    RewardsScreen h(1.0);
    ASSERT_TRUE(h.Open(scenes::kRewards)) << h.engine->lastLoadError();
    game::RewardedVideo& video = h.ads.SharedRewardedVideo();
    EXPECT_EQ(video.OnAdRewarded.subscriberCount(), 0u);
    h.Tap("coinsButton");
    EXPECT_EQ(video.OnAdLoaded.subscriberCount(), 1u);
    EXPECT_EQ(video.OnAdOpening.subscriberCount(), 1u);
    EXPECT_EQ(video.OnAdRewarded.subscriberCount(), 1u);
    EXPECT_EQ(video.OnAdClosed.subscriberCount(), 1u);
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    EXPECT_EQ(video.OnAdLoaded.subscriberCount(), 0u);
    EXPECT_EQ(video.OnAdOpening.subscriberCount(), 0u);
    EXPECT_EQ(video.OnAdRewarded.subscriberCount(), 0u);
    EXPECT_EQ(video.OnAdClosed.subscriberCount(), 0u);
    h.Seconds(12.0f);  // the video that loads meanwhile finds nobody to pay
    EXPECT_EQ(h.run.totalCoins, 0);
}

TEST(RewardChests, AClosedVideoTakesOffOnlyItsOwnSetOfHandlers) {
    RewardsScreen h(0.5);
    ASSERT_TRUE(h.Open(scenes::kRewards));
    game::RewardedVideo& video = h.ads.SharedRewardedVideo();
    int othersClosed = 0;
    const engine::Subscription other =
        video.OnAdClosed.Subscribe([&othersClosed] { ++othersClosed; });
    h.Tap("heartsButton");
    h.Seconds(1.0f);
    ASSERT_NE(h.Find("HouseVideo"), nullptr);
    h.Seconds(10.0f);
    h.Tap("AdClose");
    h.Frames(2);
    EXPECT_EQ(h.run.totalHearts, 5);
    EXPECT_EQ(othersClosed, 1);
    EXPECT_EQ(video.OnAdClosed.subscriberCount(), 1u) << "the other listener stays";
    EXPECT_EQ(video.OnAdRewarded.subscriberCount(), 0u);
}

// Paying a reward into a total at the largest int keeps it there (it used to wrap round).
TEST(RewardChests, ARewardedVideoAtTheLargestTotalKeepsIt) {
    RewardsScreen h(0.5);
    ASSERT_TRUE(h.Open(scenes::kRewards));
    h.run.totalHearts = INT_MAX - 2;
    h.Tap("heartsButton");
    h.Seconds(11.0f);
    h.Tap("AdClose");
    h.Frames(2);
    EXPECT_EQ(h.run.totalHearts, INT_MAX);
    EXPECT_EQ(h.store.GetInt("TotalHearts"), INT_MAX);
}

TEST(RewardChests, TheFreeChestAtTheLargestTotalsKeepsThem) {
    RewardsScreen h(0.5);
    ASSERT_TRUE(h.Open(scenes::kRewards));
    h.run.totalCoins = INT_MAX;
    h.run.totalDiamonds = INT_MAX - 1;
    h.Tap("chestButton");
    h.Frames(2);
    EXPECT_EQ(h.run.totalCoins, INT_MAX);
    EXPECT_EQ(h.run.totalDiamonds, INT_MAX);
    EXPECT_EQ(h.store.GetInt("TotalCoins"), INT_MAX);
    EXPECT_EQ(h.store.GetInt("TotalDiamonds"), INT_MAX);
}

}  // namespace
