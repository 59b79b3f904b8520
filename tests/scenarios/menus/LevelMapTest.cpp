// The level map over the main menu: it shows exactly the levels reached (the endless ones
// once reached), opens on the level reached, turns its pages by arrows, keys and stick,
// closes, and starts a level: the one reached as the play button does, an earlier one as a
// replay that banks its pickups and never lowers the level reached or the leaderboard.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

constexpr int kBankedCoins = 100;

class LevelMapScreen : public ::testing::Test {
  protected:
    void OpenAt(int reached) {
        game.store().SetInt(keys::kCharacterType, 2);
        game.store().SetInt(keys::kPlayerLevel, reached);
        game.store().SetInt(keys::kTotalCoins, kBankedCoins);
        game.run().LoadBankedState(game.store(), game.log);  // as at program start
        game.Start(scenes::kMainMenu);
        game.Frame();
        EXPECT_FALSE(Shown("LevelMapOverlay"));
        game.Tap("LevelsButton", ScenarioGame::kFrame);
        ASSERT_TRUE(Shown("LevelMapOverlay"));
    }
    bool Shown(const std::string& name) {
        const engine::SceneObject* object = game.Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // A level's slot on the page shown: absent, locked or open.
    enum class Slot { Absent, Locked, Open };
    Slot SlotOf(int level) {
        const std::string name = "MapLevel" + std::to_string(level);
        if (!Shown(name)) return Slot::Absent;
        return game.Find(name)->GetComponent<engine::UiButton>()->interactable() ? Slot::Open
                                                                                 : Slot::Locked;
    }
    std::string PageLabel() {
        return game.Find("MapPageLabel")->GetComponent<engine::UiText>()->text();
    }

    ScenarioGame game;
};

struct Reach {
    int reached;
    int firstShown;  // the page it opens on
    int lastShown;
};

class LevelMapReach : public LevelMapScreen, public ::testing::WithParamInterface<Reach> {};

TEST_P(LevelMapReach, ShowsExactlyTheReachedLevelsOnThePageOfTheLevelReached) {
    const Reach& reach = GetParam();
    OpenAt(reach.reached);
    EXPECT_EQ(SlotOf(reach.firstShown - 1), Slot::Absent);
    for (int level = reach.firstShown; level <= reach.lastShown; ++level) {
        EXPECT_EQ(SlotOf(level), level <= reach.reached ? Slot::Open : Slot::Locked) << level;
    }
    EXPECT_EQ(SlotOf(reach.lastShown + 1), Slot::Absent);
    EXPECT_TRUE(Shown("MapLevel" + std::to_string(reach.reached) + "Here") ||
                Shown("MapSlot" + std::to_string((reach.reached - 1) % 10 + 1) + "Here"))
        << "the player's picture at the level reached";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMapReach,
                         ::testing::Values(Reach{1, 1, 10}, Reach{5, 1, 10}, Reach{12, 11, 13},
                                           Reach{16, 11, 16}, Reach{40, 31, 40}),
                         [](const auto& info) {
                             return "Reached" + std::to_string(info.param.reached);
                         });

TEST_F(LevelMapScreen, TurnsPagesByArrowsKeysAndStickAndStopsAtBothEnds) {
    OpenAt(25);
    EXPECT_EQ(PageLabel(), "Levels 21 to 25");
    EXPECT_FALSE(Shown("MapNextPage")) << "the last page";
    game.Tap("MapPreviousPage", ScenarioGame::kFrame);
    EXPECT_EQ(PageLabel(), "Levels 11 to 20");
    // An arrow key held turns one page, however long it is held.
    game.session().input().SetKeyAxes({-1.0f, 0.0f});
    game.Seconds(0.5);
    EXPECT_EQ(PageLabel(), "Levels 1 to 10");
    EXPECT_FALSE(Shown("MapPreviousPage")) << "the first page";
    game.session().input().SetKeyAxes({});
    game.Frame();
    // A gamepad's stick the other way.
    game.session().input().SetPadAxes({0.9f, 0.0f});
    game.Frame();
    game.session().input().SetPadAxes({});
    game.Frame();
    EXPECT_EQ(PageLabel(), "Levels 11 to 20");
    EXPECT_EQ(SlotOf(20), Slot::Open);
}

TEST_F(LevelMapScreen, ClosesByItsButtonAndByEsc) {
    OpenAt(3);
    game.Tap("MapCloseButton", ScenarioGame::kFrame);
    EXPECT_FALSE(Shown("LevelMapOverlay"));
    game.Tap("LevelsButton", ScenarioGame::kFrame);
    ASSERT_TRUE(Shown("LevelMapOverlay"));
    game.session().input().PressPause();
    game.Frame();
    EXPECT_FALSE(Shown("LevelMapOverlay"));
}

TEST_F(LevelMapScreen, ShowsEachLevelsBestAndACorruptOneAsNoResult) {
    game.store().SetInt(keys::LevelStars(1), 3);
    game.store().SetInt(keys::LevelBestTime(1), 41250);
    game.store().SetInt(keys::LevelDiamonds(1), 4);
    game.store().SetInt(keys::LevelSecrets(1), 1);
    game.store().SetInt(keys::LevelStars(2), 9);
    game.store().SetInt(keys::LevelBestTime(2), 50000);
    OpenAt(3);
    auto text = [this](const char* name) {
        return game.Find(name)->GetComponent<engine::UiText>()->text();
    };
    EXPECT_TRUE(Shown("MapSlot1Result"));
    EXPECT_EQ(text("MapSlot1Time"), "41.25 s");
    EXPECT_EQ(text("MapSlot1Diamonds"), "4");
    EXPECT_EQ(text("MapSlot1Secrets"), "1");
    EXPECT_FALSE(Shown("MapSlot2Result"));
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "LevelStars2"));
    EXPECT_EQ(SlotOf(2), Slot::Open) << "still playable";
    EXPECT_FALSE(Shown("MapSlot3Result")) << "not finished yet";
}

TEST_F(LevelMapScreen, TheLevelReachedStartsAsThePlayButtonStartsIt) {
    OpenAt(10);
    game.Tap("MapLevel10", 1.2);
    EXPECT_EQ(game.sceneNumber(), 10);
    EXPECT_EQ(game.run().level, 10);
    EXPECT_EQ(game.run().replayedFrom, 0);
}

TEST_F(LevelMapScreen, ALockedLevelDoesNotStart) {
    OpenAt(4);
    game.Tap("MapLevel5", 1.2);
    EXPECT_EQ(game.sceneNumber(), scenes::kMainMenu);
}

// The route's times, counted from `start` instead of from 0.
std::string RouteFrom(const std::string& route, double start) {
    std::istringstream lines(route);
    std::string line, shifted;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t end = 0;
        const double at = std::stod(line, &end);
        shifted += std::to_string(at + start) + line.substr(end) + "\n";
    }
    return shifted;
}

TEST_F(LevelMapScreen, AReplayOfLevel3BanksItsPickupsAndKeepsLevel10AndTheLeaderboard) {
    OpenAt(10);
    game.Tap("MapLevel3", ScenarioGame::kFrame);
    ASSERT_TRUE(game.RunUntil([this] { return game.sceneNumber() == 3; }, game.time() + 1.5));
    EXPECT_EQ(game.run().level, 3) << "the level shows its own number";
    EXPECT_EQ(game.run().replayedFrom, 10);
    game.Script(RouteFrom(test::ReadText(test::ScenarioFile("routes/level_3.input")), game.time()));
    ASSERT_TRUE(game.RunUntil([this] { return game.sceneNumber() != 3; }, game.time() + 80.0));
    EXPECT_EQ(game.sceneNumber(), 4) << "next goes on to the following level";
    EXPECT_GT(game.store().GetInt(keys::kTotalCoins), kBankedCoins) << "the pickups banked";
    EXPECT_EQ(game.store().GetInt(keys::kPlayerLevel), 10);
    EXPECT_TRUE(game.store().HasKey(keys::LevelStars(3)));
    game.Frame();
    EXPECT_EQ(game.run().level, 4) << "a replay still";
    EXPECT_EQ(game.run().ReachedLevel(), 10);
    const auto best = game.session().gameServicesPackage().BestScore("CgkIq4mLp9sWEAIQCA");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->score, 10);
    // Back on the main menu, the play button goes on from the level reached.
    game.Tap("PauseButton", ScenarioGame::kFrame);
    game.Tap("PauseMenuButton", 1.2);
    ASSERT_EQ(game.sceneNumber(), scenes::kMainMenu);
    EXPECT_EQ(game.run().level, 10);
}

}  // namespace
}  // namespace game
