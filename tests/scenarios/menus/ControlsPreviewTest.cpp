// The settings screen's preview of the controls follows the stored joystick and jump
// settings: which side each stands on, the stick moving in beside a button on its side,
// and the notes for a shared side and for jumping with the stick.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/ui/UiText.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using test::ScenarioGame;

struct Layout {
    const char* name;
    int joystickType;  // 0: the key is missing
    int jumpType;      // -1: the key is missing
    float stickSide;   // -1 left, 1 right
    bool stickMovedIn;
    bool jumpShown;
    const char* note;  // "" when none shows
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

const Layout kLayouts[] = {
    {"FreshStore", 0, -1, -1.0f, false, true, ""},
    {"StickLeftJumpLeft", 1, 1, -1.0f, true, true, "Stick by the button"},
    {"StickRightJumpLeft", 2, 1, 1.0f, false, true, ""},
    {"StickRightJumpRight", 2, 2, 1.0f, true, true, "Stick by the button"},
    {"StickLeftNoJump", 1, 0, -1.0f, false, false, "Stick up to jump"},
};

class ControlsPreviewShows : public ::testing::TestWithParam<Layout> {};

TEST_P(ControlsPreviewShows, WhereTheLevelPutsTheControls) {
    const Layout& layout = GetParam();
    ScenarioGame game;
    if (layout.joystickType) game.store().SetInt(keys::kJoystickType, layout.joystickType);
    if (layout.jumpType >= 0) game.store().SetInt(keys::kJumpType, layout.jumpType);
    game.Start(scenes::kSettings);
    game.Frame();
    const float screen = game.Find("ControlsPreview")->position().x;
    const float stick = game.Find("PreviewStick")->position().x - screen;
    const float jump = game.Find("PreviewJump")->position().x - screen;
    EXPECT_EQ(stick > 0.0f ? 1.0f : -1.0f, layout.stickSide);
    if (layout.stickMovedIn) {
        EXPECT_LT(std::abs(stick), std::abs(jump));
    } else {
        EXPECT_GT(std::abs(stick), 50.0f);
    }
    EXPECT_EQ(game.Find("PreviewJump")->activeInHierarchy(), layout.jumpShown);
    engine::SceneObject* note = game.Find("PreviewNote");
    EXPECT_EQ(note->activeInHierarchy(), layout.note[0] != '\0');
    if (layout.note[0]) {
        EXPECT_EQ(note->GetComponent<engine::UiText>()->text(), layout.note);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, ControlsPreviewShows, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlsPreview, FollowsATapOnTheSettingsScreen) {
    ScenarioGame game;
    game.Start(scenes::kSettings);
    game.Frame();
    EXPECT_TRUE(game.Find("PreviewJump")->activeInHierarchy());
    game.Tap("JumpOff", 0.1);
    EXPECT_FALSE(game.Find("PreviewJump")->activeInHierarchy());
    EXPECT_TRUE(game.Find("PreviewNote")->activeInHierarchy());
}

}  // namespace
}  // namespace game
