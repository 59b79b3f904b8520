// The settings' size of the on-screen controls: a tap stores it, and a level draws the stick
// and the jump button that much smaller or larger around the same centres.
#include <gtest/gtest.h>

#include "engine/ui/UiElement.hpp"
#include "game/controls/ControlsSize.hpp"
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

}  // namespace
