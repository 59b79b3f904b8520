// The whole game, headless, against the real services server over PostgreSQL: playing
// into level 5 puts the level on the online leaderboard and unlocks "Level5" there; with
// the server away the unlock waits on the device and arrives once the server is back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/ui/UiText.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/platform/OnlineSync.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/ServicesHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using game::OnlineSync;
using test::ScenarioGame;
using test::ServicesHarness;

constexpr double kLongestLevelSeconds = 240.0;
constexpr double kLongestSyncSeconds = 30.0;

class OnlineServices : public testing::Test {
  protected:
    std::unique_ptr<ScenarioGame> Game() {
        ScenarioGame::Run run;
        run.storeDir = folder.path();
        run.servicesUrl = server.url();
        return std::make_unique<ScenarioGame>(run);
    }
    // Plays level 4 to its flag, so that level 5 loads.
    static void PlayIntoLevelFive(ScenarioGame& game) {
        game.store().SetInt(game::keys::kPlayerLevel, 4);
        game.store().SetInt(game::keys::kCharacterType, 1);
        game.Start(game::scenes::LevelScene(4));
        game.Script(test::ReadText(test::ScenarioFile("routes/level_4.input")));
        ASSERT_TRUE(game.RunUntil([&] { return game.sceneNumber() == game::scenes::LevelScene(5); },
                                  kLongestLevelSeconds));
    }
    static bool SyncUntil(ScenarioGame& game, const std::function<bool()>& done) {
        // The frames are the game's; the server answers in real time meanwhile.
        return game.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return done();
            },
            game.time() + kLongestSyncSeconds);
    }
    std::string PlayerToken() const {
        const auto file = folder.ReadJson(game::LocalGameServices::kFileName);
        return file["online"]["token"];
    }
    bool ServerHasLevel5() const {
        const test::Reply listed =
            server.Send("GET", "/v1/players/me/achievements", "", PlayerToken());
        for (const auto& unlock : listed.body.value("achievements", nlohmann::json::array())) {
            if (unlock["achievement"] == ServicesHarness::kLevel5) return true;
        }
        return false;
    }

    test::TempFolder folder;
    ServicesHarness server;
};

TEST_F(OnlineServices, PlayingIntoLevelFivePutsFiveOnTheLeaderboardAndUnlocksLevel5) {
    auto game = Game();
    PlayIntoLevelFive(*game);
    game->Seconds(0.5);
    ASSERT_TRUE(SyncUntil(*game, [&] { return game->session().gameServicesPackage().AllSent(); }));
    const test::Reply board = server.Board(10);
    ASSERT_EQ(board.body["entries"].size(), 1u) << board.body.dump();
    EXPECT_EQ(board.body["entries"][0]["score"], 5);
    EXPECT_TRUE(ServerHasLevel5());
}

TEST_F(OnlineServices, WithTheServerDownTheUnlockIsKeptAndArrivesWhenItIsBack) {
    server.Stop();
    {
        auto game = Game();
        PlayIntoLevelFive(*game);
        game->Seconds(5.0);
        EXPECT_FALSE(game->session().gameServicesPackage().AllSent());
        EXPECT_TRUE(game->log.Contains(engine::LogLevel::Warning, "cannot be reached"));
    }
    const auto file = folder.ReadJson(game::LocalGameServices::kFileName);
    EXPECT_TRUE(file["achievements"].contains(ServicesHarness::kLevel5)) << "kept on the device";

    server.Start();
    auto game = Game();
    game->Start(game::scenes::kMainMenu);
    ASSERT_TRUE(SyncUntil(*game, [&] { return game->session().gameServicesPackage().AllSent(); }));
    EXPECT_TRUE(ServerHasLevel5());
    EXPECT_EQ(server.Board(10).body["entries"][0]["score"], 5);
}

std::string TextOf(ScenarioGame& game, const std::string& name) {
    engine::SceneObject* object = game.Find(name);
    return object ? object->GetComponent<engine::UiText>()->text() : "<no " + name + ">";
}

TEST_F(OnlineServices, TheTrophyPanelShowsTheTopTenAndThePlayersRankOrOffline) {
    for (const auto& [name, score] : {std::pair{"Mia", 12}, {"Leo", 3}}) {
        server.Submit(server.Register(name), score);
    }
    auto game = Game();
    game->Start(game::scenes::kMainMenu);  // which submits the level of a new game: 1
    game->Tap("AchievementsButton", 0.2);
    game->Tap("AchievementsToggle", 0.2);
    EXPECT_EQ(TextOf(*game, "AchievementsTitle"), "Leaderboard");
    ASSERT_TRUE(SyncUntil(*game, [&] {
        return TextOf(*game, "LeaderboardStatus") == "You: #3 with level 1";
    })) << TextOf(*game, "LeaderboardStatus");
    EXPECT_EQ(TextOf(*game, "LeaderboardRow1Name"), "#1  Mia");
    EXPECT_EQ(TextOf(*game, "LeaderboardRow1Score"), "Level 12");
    EXPECT_EQ(TextOf(*game, "LeaderboardRow2Score"), "Level 3");
    EXPECT_EQ(TextOf(*game, "LeaderboardRow3Score"), "Level 1");
    EXPECT_EQ(TextOf(*game, "LeaderboardRow4Name"), "");

    server.Stop();
    game->Seconds(OnlineSync::kRankingSeconds + 1.0);
    ASSERT_TRUE(SyncUntil(
        *game, [&] { return TextOf(*game, "LeaderboardStatus") == "Leaderboard offline"; }));
    EXPECT_EQ(TextOf(*game, "LeaderboardRow1Name"), "");
    game->Tap("AchievementsToggle", 0.2);
    EXPECT_EQ(TextOf(*game, "AchievementsTitle"), "Achievements");
    EXPECT_TRUE(game->Find("AchievementLevel5")->activeInHierarchy());
}

}  // namespace
