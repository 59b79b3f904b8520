// The floating on-screen stick: it centres under the thumb, reads axes past a dead zone,
// keeps its finger when it slides off, shares the screen with other fingers, and falls
// back to the keys and gamepad when no finger holds it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiElement.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using Kind = engine::PointerEvent::Kind;

constexpr std::int64_t kThumb = 7;
constexpr engine::Vec2 kLanding{300.0f, 500.0f};  // inside the left stick's area
constexpr float kRadius = 75.0f;

class Joystick : public test::PlayerWorld {
  protected:
    void SetUp() override { Load(); }
    OnScreenJoystick& stick() { return *h.ComponentOf<OnScreenJoystick>("LeftJoystick"); }
    void Finger(Kind kind, engine::Vec2 at, std::int64_t finger = kThumb) {
        h.input.Push({kind, finger, at});
        h.Frames(1);
    }
    engine::Vec2 CentreOf(const std::string& name) {
        const auto canvas = engine::Canvas::ForScreen(1280, 720);
        return h.Find(name)->GetComponent<engine::UiElement>()->CanvasRect(canvas).Center();
    }
};

TEST_F(Joystick, CentresWhereTheThumbLands) {
    Finger(Kind::Down, kLanding);
    EXPECT_TRUE(stick().held());
    EXPECT_NEAR(CentreOf("LeftBase").x, kLanding.x, 0.01f);
    EXPECT_NEAR(CentreOf("LeftBase").y, kLanding.y, 0.01f);
    EXPECT_EQ(stick().Axes(), engine::Vec2{});
}

struct DragCase {
    const char* name;
    engine::Vec2 drag;  // canvas units from where the thumb landed, y down
    engine::Vec2 axes;
};

const DragCase kDrags[] = {
    {"InsideTheDeadZone", {10.0f, -5.0f}, {0.0f, 0.0f}},
    {"FullRight", {kRadius, 0.0f}, {1.0f, 0.0f}},
    {"UpIsPositive", {0.0f, -kRadius}, {0.0f, 1.0f}},
    {"HalfwayLeft", {-kRadius / 2, 0.0f}, {-(0.5f - 0.18f) / 0.82f, 0.0f}},
    {"FarBeyondTheRimStaysAtOne", {400.0f, 0.0f}, {1.0f, 0.0f}},
};

class JoystickDrag : public Joystick, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, GivesAxesInTheUnitRange) {
    Finger(Kind::Down, kLanding);
    Finger(Kind::Move, kLanding + GetParam().drag);
    EXPECT_NEAR(stick().Horizontal(), GetParam().axes.x, 1e-4f);
    EXPECT_NEAR(stick().Vertical(), GetParam().axes.y, 1e-4f);
    // The knob follows the finger, never past the rim.
    const engine::Vec2 knob = CentreOf("LeftKnob") - kLanding;
    EXPECT_LE(knob.Length(), kRadius + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDrag, ::testing::ValuesIn(kDrags), test::CaseName{});

// The settings' controls size scales the stick around its centre; the push for full
// deflection scales with it, and the stick still lands under the thumb.
struct SizeCase {
    const char* name;
    float scale;
    float push;  // canvas units right of where the thumb landed
    float axis;
};

const SizeCase kSizes[] = {
    {"SmallerFullAtItsOwnRim", 0.8f, kRadius * 0.8f, 1.0f},
    {"SmallerHalfwayIsHalfway", 0.8f, kRadius * 0.4f, (0.5f - 0.18f) / 0.82f},
    {"LargerNotFullAtTheUsualRim", 1.25f, kRadius, (0.8f - 0.18f) / 0.82f},
    {"LargerFullAtItsOwnRim", 1.25f, kRadius * 1.25f, 1.0f},
};

class JoystickSize : public Joystick, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(JoystickSize, ReachGrowsWithTheDrawnStick) {
    const float scale = GetParam().scale;
    h.Find("LeftJoystick")->SetLocalScale({scale, scale, 1.0f});
    Finger(Kind::Down, kLanding);
    EXPECT_NEAR(CentreOf("LeftBase").x, kLanding.x, 0.01f);
    EXPECT_NEAR(CentreOf("LeftBase").y, kLanding.y, 0.01f);
    Finger(Kind::Move, kLanding + engine::Vec2{GetParam().push, 0.0f});
    EXPECT_NEAR(stick().Horizontal(), GetParam().axis, 1e-4f);
    // The knob stays under the finger up to the stick's own rim.
    EXPECT_NEAR(CentreOf("LeftKnob").x - kLanding.x, std::min(GetParam().push, kRadius * scale),
                0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JoystickSize, ::testing::ValuesIn(kSizes), test::CaseName{});

TEST_F(Joystick, KeepsItsFingerOffItsAreaUntilLifted) {
    Finger(Kind::Down, kLanding);
    Finger(Kind::Move, {900.0f, 500.0f});
    EXPECT_TRUE(stick().held());
    EXPECT_FLOAT_EQ(stick().Horizontal(), 1.0f);
    Finger(Kind::Up, {900.0f, 500.0f});
    EXPECT_FALSE(stick().held());
}

TEST_F(Joystick, WithoutAFingerReportsTheKeysAndGamepad) {
    h.input.SetKeyAxes({-1.0f, 0.0f});
    h.input.SetPadAxes({0.0f, 0.6f});
    EXPECT_EQ(stick().Axes(), (engine::Vec2{-1.0f, 0.6f}));
    Finger(Kind::Down, kLanding);
    EXPECT_EQ(stick().Axes(), engine::Vec2{});  // the thumb wins while it holds
    Finger(Kind::Up, kLanding);
    EXPECT_EQ(stick().Axes(), (engine::Vec2{-1.0f, 0.6f}));
}

TEST_F(Joystick, WithoutAFingerTheKnobShowsTheKeysWithinTheRim) {
    const engine::Vec2 rest = CentreOf("LeftBase");
    struct Keys {
        engine::Vec2 axes;
        engine::Vec2 knob;  // canvas units from the base's centre, y down
    };
    constexpr float kDiagonal = kRadius * 0.70710678f;
    const Keys cases[] = {{{1.0f, 0.0f}, {kRadius, 0.0f}},
                          {{0.0f, 1.0f}, {0.0f, -kRadius}},
                          {{-0.5f, 0.0f}, {-kRadius / 2, 0.0f}},
                          {{1.0f, 1.0f}, {kDiagonal, -kDiagonal}}};
    for (const Keys& keys : cases) {
        h.input.SetKeyAxes(keys.axes);
        h.Frames(1);
        const engine::Vec2 knob = CentreOf("LeftKnob") - rest;
        EXPECT_NEAR(knob.x, keys.knob.x, 0.01f) << keys.axes.x << "," << keys.axes.y;
        EXPECT_NEAR(knob.y, keys.knob.y, 0.01f) << keys.axes.x << "," << keys.axes.y;
    }
}

TEST_F(Joystick, RunsAndJumpsWithTwoFingersAtOnce) {
    PlaceAt(kOnGrass);
    Finger(Kind::Down, kLanding);
    Finger(Kind::Move, kLanding + engine::Vec2{kRadius, 0.0f});
    Finger(Kind::Down, CentreOf("JumpRight"), 8);
    EXPECT_EQ(player().vertical, 1.0f);  // the jump button took the second finger
    EXPECT_TRUE(stick().held());
    Ticks(1);
    EXPECT_EQ(player().horizontal, 1.0f);
    EXPECT_GT(body().velocity().y, 1.0f);
}

TEST_F(Joystick, TouchesOutsideItsAreaAreNotItsOwn) {
    Finger(Kind::Down, {700.0f, 200.0f});
    EXPECT_FALSE(stick().held());
}

TEST_F(Joystick, NearTheAreaEdgeTheStickStaysWholeInside) {
    Finger(Kind::Down, {45.0f, 675.0f});
    const auto canvas = engine::Canvas::ForScreen(1280, 720);
    const auto area =
        h.Find("LeftJoystickArea")->GetComponent<engine::UiElement>()->CanvasRect(canvas);
    const auto base = h.Find("LeftBase")->GetComponent<engine::UiElement>()->CanvasRect(canvas);
    EXPECT_GE(base.x, area.x - 0.01f);
    EXPECT_LE(base.y + base.h, area.y + area.h + 0.01f);
}

TEST_F(Joystick, HidingItLetsGoOfTheFinger) {
    Finger(Kind::Down, kLanding);
    h.Find("LeftJoystickArea")->SetActive(false);
    EXPECT_FALSE(stick().held());
    EXPECT_EQ(stick().Axes(), engine::Vec2{});
}

}  // namespace
}  // namespace game
