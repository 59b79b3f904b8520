// A death the player sees: level 1 run straight into its first gap, the body shows inside
// the view (not below it, where the player fell), hops and falls out fading, gone before the
// "Try again" card, and the level restarts on its usual time.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "game/state/Keys.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

TEST(DeathFall, TheBodyHopsIntoViewAndFadesBeforeTryAgain) {
    test::ScenarioGame game;
    game.store().SetInt(game::keys::kCharacterType, 1);
    game.Start(1);
    game.Script("0.5 axis 1 0\n");
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("DeadBoy") != nullptr; }, 20.0));
    const double death = game.time();
    engine::SceneObject* body = game.Find("DeadBoy");
    const auto* camera = game.scene().FindComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const float viewBottom = camera->object().position().y - camera->size();
    EXPECT_GT(body->position().y, viewBottom + 1.0f) << "seen, not under the view";

    const float start = body->position().y;
    game.Seconds(0.3);
    EXPECT_GT(body->position().y, start) << "it hops up first";
    game.Seconds(0.75);
    EXPECT_LT(body->position().y, start) << "then falls";
    const auto* sprite = body->children().front()->GetComponent<engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f) << "faded out by the time the card shows";
    EXPECT_TRUE(game.RunUntil([&] { return game.Find("DeadBoy") == nullptr; }, death + 2.2));
    EXPECT_GT(game.time(), death + 1.9) << "the restart keeps its two seconds";
}

}  // namespace
