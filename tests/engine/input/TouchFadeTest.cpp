// The touch controls' fade: out over a few tenths of a second once keys or a pad take over,
// back in quicker at the next touch, from wherever the fade stood, in frames of any length.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/TouchFade.hpp"
#include "tests/support/CaseName.hpp"

namespace engine {
namespace {

struct Frames {
    int count;
    float seconds;  // each
    bool touchInUse;
};

struct FadeCase {
    const char* name;
    std::vector<Frames> frames;
    float opacity;
};

constexpr float kOut = TouchFade::kOutSeconds;
constexpr float kIn = TouchFade::kInSeconds;
constexpr float k60 = 1.0f / 60.0f;

const FadeCase kCases[] = {
    {"ShownAtFirst", {}, 1.0f},
    {"TouchKeepsItShown", {{30, k60, true}}, 1.0f},
    {"KeysStartAFadeNotAJump", {{1, k60, false}}, 1.0f - k60 / kOut},
    {"HalfwayOut", {{1, kOut / 2, false}}, 0.5f},
    {"HalfwayOutInSmallFrames", {{12, kOut / 24, false}}, 0.5f},
    {"GoneAfterTheFade", {{1, kOut, false}}, 0.0f},
    {"StaysGoneWithoutNegatives", {{90, k60, false}}, 0.0f},
    {"ATouchBringsItBackQuicker", {{1, kOut, false}, {1, kIn / 2, true}}, 0.5f},
    {"BackInFull", {{1, kOut, false}, {1, kIn, true}}, 1.0f},
    {"ATouchMidFadeTurnsItBack", {{1, kOut / 2, false}, {1, kIn / 4, true}}, 0.75f},
    {"AFrameOfNoTimeChangesNothing", {{1, kOut / 2, false}, {5, 0.0f, false}}, 0.5f},
    {"ABackwardFrameChangesNothing", {{1, kOut / 2, false}, {1, -1.0f, true}}, 0.5f},
};

class TouchFadeSteps : public ::testing::TestWithParam<FadeCase> {};

TEST_P(TouchFadeSteps, ReachesItsOpacity) {
    TouchFade fade;
    for (const Frames& frames : GetParam().frames) {
        for (int i = 0; i < frames.count; ++i) fade.Advance(frames.seconds, frames.touchInUse);
    }
    EXPECT_NEAR(fade.opacity(), GetParam().opacity, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Steps, TouchFadeSteps, ::testing::ValuesIn(kCases), test::CaseName{});

TEST(InputTouchFade, FollowsTheLastDeviceUsed) {
    Input input;
    input.NoteKeysOrPad();
    input.AdvanceTouchFade(kOut / 2);
    EXPECT_FALSE(input.touchControlsShown());
    EXPECT_NEAR(input.touchControlsOpacity(), 0.5f, 1e-5f);
    input.NoteTouch();
    EXPECT_TRUE(input.touchControlsShown());  // at once, for the hints
    EXPECT_NEAR(input.touchControlsOpacity(), 0.5f, 1e-5f);
    input.AdvanceTouchFade(kIn);
    EXPECT_FLOAT_EQ(input.touchControlsOpacity(), 1.0f);
}

}  // namespace
}  // namespace engine
