// Level 1's hint for a touch player: a card over the stick and one over the jump button,
// over whichever side the settings put them, hidden while keys are in use, learnt for good
// at the first jump, and shown in no other level; a thumb on a card reaches what lies
// under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerRouter.hpp"
#include "engine/ui/UiElement.hpp"
#include "game/state/Keys.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

class TouchHint : public ::testing::Test {
  protected:
    bool Shown(const char* card) { return game.Find(card)->activeInHierarchy(); }
    std::string Over(const char* card) { return game.Find(card)->parent()->name(); }

    ScenarioGame game;
};

TEST_F(TouchHint, CardsStandOverTheControlsTheSettingsShow) {
    struct Layout {
        int joystick, jump;
        const char* stick;
        const char* button;  // null: no jump button
    };
    const Layout layouts[] = {{1, 2, "LeftJoystick", "JumpRight"},
                              {2, 1, "RightJoystick", "JumpLeft"},
                              {1, 0, "LeftJoystick", nullptr}};
    for (const Layout& l : layouts) {
        game.store().SetInt(game::keys::kJoystickType, l.joystick);
        game.store().SetInt(game::keys::kJumpType, l.jump);
        ASSERT_TRUE(game.session().engine().LoadScene(1));
        game.Seconds(0.5);
        ASSERT_TRUE(Shown("StickHintCard"));
        EXPECT_EQ(Over("StickHintCard"), l.stick);
        EXPECT_EQ(Shown("JumpHintCard"), l.button != nullptr);
        if (l.button) {
            EXPECT_EQ(Over("JumpHintCard"), l.button);
        }
    }
}

// The jump card reaches past the button's edge; with both controls on one side, a thumb on
// its top edge lands in the stick's area and must start the stick.
TEST_F(TouchHint, AThumbOnACardReachesTheControlUnderIt) {
    const std::pair<int, int> layouts[] = {{1, 2}, {2, 1}, {2, 2}, {1, 1}};
    const auto canvas = engine::Canvas::ForScreen(1280, 720);
    for (const auto& [joystick, jump] : layouts) {
        game.store().SetInt(game::keys::kJoystickType, joystick);
        game.store().SetInt(game::keys::kJumpType, jump);
        ASSERT_TRUE(game.session().engine().LoadScene(1));
        game.Seconds(0.5);
        const bool shared = joystick == jump;
        for (const char* card : {"StickHintCard", "JumpHintCard"}) {
            const engine::SceneObject* shown = game.Find(card);
            ASSERT_TRUE(shown->activeInHierarchy()) << card;
            const auto rect = shown->GetComponent<engine::UiElement>()->CanvasRect(canvas);
            const engine::Vec2 topEdge{rect.x + rect.w * 0.5f, rect.y + 4.0f};
            const auto hit = engine::PointerRouter::HitAt(game.scene(), topEdge, canvas);
            const std::string where = std::string(card) + " with settings " +
                                      std::to_string(joystick) + ", " + std::to_string(jump);
            EXPECT_TRUE(hit.object == nullptr || hit.target != nullptr) << where;
            if (shared || card == std::string("StickHintCard")) {
                ASSERT_NE(hit.object, nullptr) << where;
                EXPECT_EQ(hit.object->name(), joystick == 1 ? "LeftJoystick" : "RightJoystick")
                    << where;
            }
        }
    }
}

TEST_F(TouchHint, KeysInUseHideItAndTheFirstJumpLearnsIt) {
    game.Start(1);
    game.Seconds(0.5);
    EXPECT_TRUE(Shown("StickHintCard"));
    game.session().input().NoteKeysOrPad();
    game.Seconds(0.2);
    EXPECT_FALSE(Shown("StickHintCard"));
    game.session().input().NoteTouch();
    game.Seconds(0.2);
    EXPECT_TRUE(Shown("JumpHintCard"));
    EXPECT_FALSE(game.store().HasKey(game::keys::kTouchHintDone));

    game.session().input().Tap("JumpRight");
    game.Seconds(0.3);
    EXPECT_FALSE(Shown("StickHintCard"));
    EXPECT_FALSE(Shown("JumpHintCard"));
    EXPECT_EQ(game.store().GetInt(game::keys::kTouchHintDone), 1);
    EXPECT_TRUE(game.store().UnsavedKeys().empty() ||
                game.store().UnsavedKeys().front() != game::keys::kTouchHintDone);
    ASSERT_TRUE(game.session().engine().LoadScene(1));
    game.Seconds(0.5);
    EXPECT_FALSE(Shown("StickHintCard")) << "never again";
}

TEST_F(TouchHint, NoOtherLevelShowsIt) {
    game.Start(2);
    game.Seconds(0.5);
    EXPECT_FALSE(Shown("StickHintCard"));
    EXPECT_FALSE(Shown("JumpHintCard"));
}

}  // namespace
