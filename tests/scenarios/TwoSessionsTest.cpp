// Two runs of the game in one process share nothing: each session owns its run's state,
// so what one player earns and reaches never shows in the other's game.
#include <gtest/gtest.h>

#include "engine/ui/UiText.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

std::string Shown(test::ScenarioGame& game, const char* name) {
    return game.Find(name)->GetComponent<engine::UiText>()->text();
}

TEST(TwoSessions, EachOwnsItsRunsState) {
    test::ScenarioGame first;
    first.store().SetInt(keys::kPlayerLevel, 3);
    first.run().LoadBankedState(first.store(), first.log);
    test::ScenarioGame second;
    EXPECT_EQ(first.run().level, 3);
    EXPECT_EQ(second.run().level, 1) << "a new session starts a run of its own";

    first.Start(scenes::kRewards);
    second.Start(scenes::kRewards);
    first.Tap("chestButton", test::ScenarioGame::kFrame);
    EXPECT_EQ(first.run().totalCoins, 50);
    EXPECT_EQ(second.run().totalCoins, 0);

    second.Start(scenes::kMainMenu);
    second.Frame();
    EXPECT_EQ(Shown(second, "ProgressCoins"), "0");
    EXPECT_EQ(Shown(second, "ProgressLevel"), "1");
    first.Start(scenes::kMainMenu);
    first.Frame();
    EXPECT_EQ(Shown(first, "ProgressCoins"), "50");
    EXPECT_EQ(Shown(first, "ProgressLevel"), "3");
}

}  // namespace
}  // namespace game
