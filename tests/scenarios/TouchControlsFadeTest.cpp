// Level 1's stick and jump button as the renderer draws them while the player changes
// devices: keys fade them out over a few tenths of a second, not at once, and the next
// touch fades them back in, with the game's own frames of 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/TouchFade.hpp"
#include "engine/runtime/Engine.hpp"
#include "tests/scenarios/layout/ShownLayout.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using engine::TouchFade;
using test::ScenarioGame;

class TouchControlsFade : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Start(1);
        game.Seconds(2.0);  // the curtain has opened
    }
    float Opacity() { return game.session().input().touchControlsOpacity(); }
    bool Drawn(const std::string& name) {
        const test::ShownLayout layout(game.scene(), game.session().input(), 1280, 720);
        const auto& shown = layout.shown();
        return std::any_of(shown.begin(), shown.end(),
                           [&name](const auto& s) { return s.object->name() == name; });
    }

    ScenarioGame game;
};

TEST_F(TouchControlsFade, KeysFadeTheControlsOutAndATouchBringsThemBack) {
    ASSERT_TRUE(Drawn("JumpRight"));
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);

    game.session().input().NoteKeysOrPad();
    game.Seconds(TouchFade::kOutSeconds / 2);
    EXPECT_NEAR(Opacity(), 0.5f, 0.05f);
    EXPECT_TRUE(Drawn("JumpRight")) << "half faded, still drawn";
    game.Seconds(TouchFade::kOutSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    EXPECT_FALSE(Drawn("JumpRight"));
    // What the settings put on screen stays as it is, only unseen.
    EXPECT_TRUE(game.Find("JumpRight")->activeInHierarchy());

    game.session().input().NoteTouch();
    game.Frame();
    EXPECT_TRUE(Drawn("JumpRight"));
    EXPECT_LT(Opacity(), 1.0f);
    game.Seconds(TouchFade::kInSeconds);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
}

TEST_F(TouchControlsFade, AStalledFrameFadesNoFurtherThanTheEnginesLongestFrame) {
    game.session().input().NoteKeysOrPad();
    game.headless().Frame(5.0f);
    EXPECT_NEAR(Opacity(), 1.0f - engine::Engine::kMaxFrameSeconds / TouchFade::kOutSeconds, 1e-5f);
}

}  // namespace
