// A level scene asked for by its number (the command line's --scene, a link) plays as that
// level: its counter shows its number and its results are its own, whatever level the store
// has reached; one below the reached level is a replay that never lowers it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiText.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using test::ScenarioGame;

struct LevelAskedFor {
    int scene;
    int storedLevel;  // 0: a fresh store, no level reached yet
    int shown;
    int replayedFrom;
};

class LevelNumberShown : public ::testing::TestWithParam<LevelAskedFor> {};

TEST_P(LevelNumberShown, IsTheLevelOfTheSceneLoaded) {
    const LevelAskedFor asked = GetParam();
    ScenarioGame game;
    if (asked.storedLevel != 0) game.store().SetInt(keys::kPlayerLevel, asked.storedLevel);
    game.run().LoadBankedState(game.store(), game.log);  // as at program start
    game.Start(asked.scene);
    game.Seconds(0.5);
    ASSERT_EQ(game.sceneNumber(), asked.scene);
    EXPECT_EQ(game.run().level, asked.shown);
    EXPECT_EQ(game.run().replayedFrom, asked.replayedFrom);
    for (const char* counter : {"LeftLevel", "RightLevel", "MiddleLevel"}) {
        const engine::SceneObject* text = game.Find(counter);
        ASSERT_NE(text, nullptr) << counter;
        EXPECT_EQ(text->GetComponent<engine::UiText>()->text(), std::to_string(asked.shown))
            << counter;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumberShown,
                         ::testing::Values(LevelAskedFor{5, 0, 5, 0}, LevelAskedFor{20, 0, 16, 0},
                                           LevelAskedFor{5, 2, 5, 0}, LevelAskedFor{3, 10, 3, 10},
                                           LevelAskedFor{1, 0, 1, 0}),
                         [](const ::testing::TestParamInfo<LevelAskedFor>& info) {
                             return "Scene" + std::to_string(info.param.scene) + "Reached" +
                                    std::to_string(info.param.storedLevel);
                         });

}  // namespace
}  // namespace game
