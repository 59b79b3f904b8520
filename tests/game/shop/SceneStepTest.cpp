// NextShop and PreviousShop on a small screen of their own (no screen of the game has a
// neighbour a player should step to): the closing transition to the scene one above or
// one below, read when the curtain has closed.
#include <gtest/gtest.h>

#include "tests/game/menus/MenuHarness.hpp"

namespace {

const auto kScreen = test::GameFixtures() / "shop" / "scene_step.tmj";

class SceneStepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int n : {0, 1, 4, 5, 6}) h.catalog.files[n] = kScreen;
    }
    test::MenuHarness h;
};

TEST_F(SceneStepTest, NextAndBackLoadTheNeighboursAfterTheCurtain) {
    const std::pair<const char*, int> steps[] = {{"NextButton", 6}, {"BackButton", 4}};
    for (const auto& [button, target] : steps) {
        ASSERT_TRUE(h.Open(5)) << h.engine->lastLoadError();
        const int clicks = h.Clicks();
        h.Tap(button);
        EXPECT_EQ(h.Clicks(), clicks + 1);
        EXPECT_TRUE(h.Closing());
        h.Seconds(0.95f);
        EXPECT_EQ(h.sceneNumber(), 5) << button;
        h.Seconds(0.1f);
        EXPECT_EQ(h.sceneNumber(), target) << button;
    }
}

TEST_F(SceneStepTest, ASecondPressDuringTheWaitGoesToTheSameScene) {
    ASSERT_TRUE(h.Open(5));
    h.Tap("NextButton");
    h.Seconds(0.5f);
    h.Tap("NextButton");
    h.Seconds(0.55f);
    EXPECT_EQ(h.sceneNumber(), 6);
    h.Seconds(0.6f);
    EXPECT_EQ(h.sceneNumber(), 6);
}

TEST_F(SceneStepTest, BackFromTheFirstSceneStaysWithAWarning) {
    ASSERT_TRUE(h.Open(0));
    h.Tap("BackButton");
    h.Seconds(1.1f);
    EXPECT_EQ(h.sceneNumber(), 0);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "PreviousShop"));
}

}  // namespace
