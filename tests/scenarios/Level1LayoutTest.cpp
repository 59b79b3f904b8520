// Level 1 where a player tries to break it: pressed against either end wall on the
// narrowest screen the game supports, stopping at the top of the ladder, the zombie's walk
// past the ladder's top, where a climber comes out, and the controls of every layout the
// settings allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiElement.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using test::ScenarioGame;

constexpr float kNarrowestAspect = 4.0f / 3.0f;
// How far the player's picture reaches either side of her centre.
constexpr float kPlayerHalfWidth = 0.4f;
// The bricks the ladder leads up to, and the bridge of grass that starts where they end.
constexpr float kLedgeTop = 7.0f;
constexpr float kBridgeLeft = 69.0f;
// A standing player's centre above her feet.
constexpr float kStandingHeight = 0.5f;

class Level1Layout : public ::testing::Test {
  protected:
    void SetUp() override { game.Start(1); }
    engine::SceneObject& player() { return *game.Find("Character"); }
    // How far the camera sees to either side on a 4:3 screen.
    float NarrowHalfWidth() {
        return game.Find("MainCamera")->GetComponent<engine::Camera>()->size() * kNarrowestAspect;
    }

    ScenarioGame game;
};

struct WallCase {
    const char* name;
    float startX;  // where the player is put first: past the last step before the wall
    float stickX;  // which way she then runs
};

void PrintTo(const WallCase& c, std::ostream* out) {
    *out << c.name;
}

class EndWall : public Level1Layout, public ::testing::WithParamInterface<WallCase> {};

TEST_P(EndWall, KeepsThePlayerOnANarrowScreen) {
    player().GetComponent<engine::RigidBody>()->SetPosition({GetParam().startX, 2.5f});
    std::ostringstream script;
    script << "0 axis " << GetParam().stickX << " 0\n";
    game.Script(script.str());
    game.RunUntil(3.0);
    const float fromCamera = player().position().x - game.Find("CameraRig")->position().x;
    EXPECT_LE(std::abs(fromCamera) + kPlayerHalfWidth, NarrowHalfWidth());
}

INSTANTIATE_TEST_SUITE_P(Ends, EndWall,
                         ::testing::Values(WallCase{"Left", 6.5f, -1.0f},
                                           WallCase{"Right", 120.5f, 1.0f}),
                         test::CaseName{});

// She stops on the ladder while climbing; at its top she stands level with the bricks
// rather than in the air above them.
TEST_F(Level1Layout, StoppingAtTheLadderTopStandsOnIt) {
    game.Script(test::Level1RouteBefore(19.0) + "21.0 axis 0 0\n");
    game.RunUntil(23.0);
    float highest = std::numeric_limits<float>::lowest();
    while (game.time() < 25.0) {
        game.Frame();
        highest = std::max(highest, player().position().y);
    }
    EXPECT_GT(highest, kLedgeTop);  // she did climb up
    // She leaves the ladder still rising at climbing speed, so she bobs a little above it.
    EXPECT_LE(highest, kLedgeTop + kStandingHeight + 0.4f);
}

// A climber who has jumped once cannot stop climbing, so the zombie must not walk onto the
// bricks she comes out on.
TEST_F(Level1Layout, TheZombieKeepsToItsBridge) {
    float leftmost = std::numeric_limits<float>::max();
    while (game.time() < 30.0) {
        game.Frame();
        leftmost = std::min(leftmost, game.Find("Zombie")->position().x);
    }
    EXPECT_GE(leftmost, kBridgeLeft);
}

struct ControlsCase {
    const char* name;
    int joystickType, jumpType;
    const char* stick;
};

void PrintTo(const ControlsCase& c, std::ostream* out) {
    *out << c.name;
}

class Controls : public ::testing::TestWithParam<ControlsCase> {};

// A thumb put down on the stick where it rests takes the stick, also when the settings put
// the jump button on the same side.
TEST_P(Controls, TheRestingStickIsClearOfTheJumpButton) {
    ScenarioGame game;
    game.store().SetInt(game::keys::kJoystickType, GetParam().joystickType);
    game.store().SetInt(game::keys::kJumpType, GetParam().jumpType);
    game.Start(1);
    game.Frame();  // the level as first shown
    const std::string stick = GetParam().stick;
    const engine::Canvas canvas = engine::Canvas::ForScreen(1280, 720);
    const engine::Vec2 rest = game.Find(stick + "StickBase")
                                  ->GetComponent<engine::UiElement>()
                                  ->CanvasRect(canvas)
                                  .Center();
    game.session().input().SetScreenSize(1280, 720);
    game.session().input().Push({engine::PointerEvent::Kind::Down, 1, rest});
    game.Frame();
    EXPECT_TRUE(game.Find(stick + "Joystick")->GetComponent<game::OnScreenJoystick>()->held());
    EXPECT_EQ(game.Find("Character")->GetComponent<game::CharacterController>()->vertical, 0.0f)
        << "the touch pressed the jump button";
}

INSTANTIATE_TEST_SUITE_P(Layouts, Controls,
                         ::testing::Values(ControlsCase{"StickLeftJumpRight", 1, 2, "Left"},
                                           ControlsCase{"StickLeftJumpLeft", 1, 1, "Left"},
                                           ControlsCase{"StickRightJumpLeft", 2, 1, "Right"},
                                           ControlsCase{"StickRightJumpRight", 2, 2, "Right"}),
                         test::CaseName{});

}  // namespace
