// The settings' size of the on-screen controls: a tap stores it, a level draws the stick
// and the jump button that much smaller or larger around the same centres, and the stick's
// reach for full deflection grows and shrinks with it.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"
#include "game/controls/ControlsSize.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

engine::UiElement::Rect Box(ScenarioGame& game, const char* name) {
    return game.Find(name)->GetComponent<engine::UiElement>()->CanvasRect(
        engine::Canvas::ForScreen(2532, 1170));
}

TEST(ControlsSize, TheSettingsStoreItAndShowTheChoice) {
    ScenarioGame game;
    game.Start(game::scenes::kSettings);
    EXPECT_TRUE(game.Find("SizeStandardSelected")->activeInHierarchy()) << "usual at first";
    game.Tap("SizeLarger", 0.1);
    EXPECT_EQ(game.store().GetInt(game::keys::kControlsSize), 3);
    EXPECT_TRUE(game.Find("SizeLargerSelected")->activeInHierarchy());
    EXPECT_FALSE(game.Find("SizeStandardSelected")->activeInHierarchy());
    EXPECT_TRUE(game.store().UnsavedKeys().empty());
}

TEST(ControlsSize, ALevelScalesTheControlsAroundTheirCentres) {
    struct SizeCase {
        int setting;
        float scale;
    };
    ScenarioGame standard;
    standard.Start(1);
    const auto usualJump = Box(standard, "JumpRight");
    const auto usualStick = Box(standard, "LeftJoystick");
    for (const SizeCase& c : {SizeCase{1, game::ControlsSize::kSmaller},
                              SizeCase{3, game::ControlsSize::kLarger}, SizeCase{7, 1.0f}}) {
        ScenarioGame game;
        game.store().SetInt(game::keys::kControlsSize, c.setting);
        game.Start(1);
        for (const auto& [name, usual] :
             {std::pair{"JumpRight", usualJump}, std::pair{"LeftJoystick", usualStick}}) {
            const auto box = Box(game, name);
            EXPECT_NEAR(box.w, usual.w * c.scale, 0.01f) << name << " " << c.setting;
            EXPECT_NEAR(box.Center().x, usual.Center().x, 0.01f) << name;
            EXPECT_NEAR(box.Center().y, usual.Center().y, 0.01f) << name;
        }
    }
}

TEST(ControlsSize, TheStickReachesAsFarAsItIsDrawn) {
    using Kind = engine::PointerEvent::Kind;
    constexpr float kRadius = 75.0f;  // level 1's stick at its usual size
    constexpr float kDeadZone = 0.18f;
    struct ReachCase {
        int setting;
        float scale;
    };
    for (const ReachCase& c : {ReachCase{1, game::ControlsSize::kSmaller}, ReachCase{2, 1.0f},
                               ReachCase{3, game::ControlsSize::kLarger}}) {
        ScenarioGame game;
        game.store().SetInt(game::keys::kControlsSize, c.setting);
        game.Start(1);
        game.Seconds(0.5);
        const auto& stick = *game.Find("LeftJoystick")->GetComponent<game::OnScreenJoystick>();
        const engine::Vec2 at = game.Find("LeftJoystick")
                                    ->GetComponent<engine::UiElement>()
                                    ->CanvasRect(engine::Canvas::ForScreen(1280, 720))
                                    .Center();
        engine::Input& input = game.session().input();
        input.Push({Kind::Down, 1, at});
        game.Frame();
        input.Push({Kind::Move, 1, at + engine::Vec2{kRadius * c.scale * 0.6f, 0.0f}});
        game.Frame();
        EXPECT_NEAR(stick.Horizontal(), (0.6f - kDeadZone) / (1.0f - kDeadZone), 1e-3f)
            << c.setting;
        input.Push({Kind::Move, 1, at + engine::Vec2{kRadius * c.scale, 0.0f}});
        game.Frame();
        EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-3f) << c.setting;
        input.Push({Kind::Up, 1, at});
        game.Frame();
    }
}

}  // namespace
