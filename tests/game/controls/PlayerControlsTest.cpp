// The level's controls as the player's one input: the stick the settings put on screen is
// the one the player runs with (the other side's area is not its input), the jump button
// reaches the player at once, and a press after the player has gone reaches no one.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/controls/PlayerControls.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using Kind = engine::PointerEvent::Kind;

constexpr std::int64_t kThumb = 3;
constexpr engine::Vec2 kLeftArea{300.0f, 450.0f};
constexpr engine::Vec2 kRightArea{900.0f, 450.0f};
constexpr engine::Vec2 kPushRight{75.0f, 0.0f};

class Controls : public test::PlayerWorld {
  protected:
    void Drag(engine::Vec2 from, engine::Vec2 by) {
        h.input.Push({Kind::Down, kThumb, from});
        h.input.Push({Kind::Move, kThumb, from + by});
        Ticks(1);
    }
    PlayerControls& controls() { return *h.ComponentOf<PlayerControls>("PlayerControls"); }
};

struct SideCase {
    const char* name;
    std::optional<int> joystickType;
    engine::Vec2 thumb;
    float run;
};

const SideCase kSides[] = {
    {"NothingStoredLeftThumb", std::nullopt, kLeftArea, 1.0f},
    {"NothingStoredRightThumb", std::nullopt, kRightArea, 0.0f},
    {"LeftLeftThumb", 1, kLeftArea, 1.0f},
    {"LeftRightThumb", 1, kRightArea, 0.0f},
    {"RightRightThumb", 2, kRightArea, 1.0f},
    {"RightLeftThumb", 2, kLeftArea, 0.0f},
    {"OddValueRightThumb", 7, kRightArea, 1.0f},
};

class StickSide : public Controls, public ::testing::WithParamInterface<SideCase> {};

TEST_P(StickSide, OnlyTheStickOnShowRunsThePlayer) {
    const SideCase& c = GetParam();
    if (c.joystickType) h.store.SetInt(keys::kJoystickType, *c.joystickType);
    Load();
    PlaceAt(kOnGrass);
    Drag(c.thumb, kPushRight);
    EXPECT_EQ(controls().Read().run > 0.5f, c.run > 0.0f);
    EXPECT_EQ(player().horizontal, c.run);
}

INSTANTIATE_TEST_SUITE_P(Settings, StickSide, ::testing::ValuesIn(kSides), test::CaseName{});

struct ClimbCase {
    const char* name;
    int jumpType;
    bool stickClimbs;
};

const ClimbCase kClimbs[] = {
    {"NoJumpButton", 0, true},
    {"JumpLeft", 1, false},
    {"JumpRight", 2, false},
};

class StickClimb : public Controls, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(StickClimb, TheStickClimbsOnlyWithoutAJumpButton) {
    h.store.SetInt(keys::kJumpType, GetParam().jumpType);
    Load();
    Stick(0.0f, -0.8f);
    const ControllerTick tick = controls().Read();
    ASSERT_EQ(tick.climb.has_value(), GetParam().stickClimbs);
    EXPECT_FLOAT_EQ(tick.climb.value_or(-0.8f), -0.8f);
}

INSTANTIATE_TEST_SUITE_P(Settings, StickClimb, ::testing::ValuesIn(kClimbs), test::CaseName{});

TEST_F(Controls, AJumpAfterTheFinalDeathReachesNoOne) {
    h.store.SetInt(keys::kTotalHearts, 0);
    Load();
    body().SetPosition({9.3f, 1.5f});  // the spikes
    Ticks(1);
    ASSERT_EQ(h.Find("Character"), nullptr);
    controls().Jump();
    h.input.PressJump();
    Ticks(2);
    EXPECT_EQ(h.ObjectsNamed("DeadGirl"), 1);
}

}  // namespace
}  // namespace game
