// The whole game headless, on its real scenes: a new player's first run from the main menu
// through the character choice into level 1, and the game button's interstitial afterwards.
#include <gtest/gtest.h>

#include "app/GameSession.hpp"
#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/platform/RecordingPlatform.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace {

namespace scenes = game::scenes;

// The game with house ads filling after a second, as `--ads fill` runs it.
class Game {
  public:
    Game()
        : platform(log),
          clock(0),
          session({std::filesystem::path(LEAPLING_TEST_FIXTURES) / ".." / ".." / "assets",
                   std::nullopt, 20261223u, 1.0},
                  log, audio, platform, clock) {}

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            session.RunFrame(1.0f / 60.0f);
    }
    void Tap(const std::string& name, double thenSeconds) {
        session.input().Tap(name);
        Seconds(thenSeconds);
    }
    int scene() { return session.engine().sceneNumber(); }

    engine::MemoryLog log;
    engine::RecordingAudio audio;
    engine::RecordingPlatform platform;
    engine::ManualWallClock clock;
    app::GameSession session;
};

TEST(FirstRun, MenuToCharacterChoiceToLevelOneThenAnAdOnTheWay) {
    Game game;
    ASSERT_TRUE(game.session.Start(scenes::kMainMenu));
    game.Seconds(1.5);  // a house ad has loaded: the first run still shows none
    game.Tap("GameButton", 1.1);
    ASSERT_EQ(game.scene(), scenes::kCharacterChoice);
    game.Tap("GirlButton", 1.1);
    ASSERT_EQ(game.scene(), scenes::LevelScene(1)) << game.session.engine().lastLoadError();
    EXPECT_EQ(game.session.store().GetInt(game::keys::kCharacterType), 2);

    ASSERT_TRUE(game.session.engine().LoadScene(scenes::kMainMenu));  // back in the menu later
    game.Seconds(1.5);
    game.Tap("GameButton", 1.1);
    EXPECT_NE(game.session.engine().scene()->Find("HouseAd"), nullptr) << "the interstitial shows";
    EXPECT_EQ(game.scene(), scenes::kMainMenu);
    game.Seconds(2.0);
    game.Tap("AdClose", 0.1);
    EXPECT_EQ(game.scene(), scenes::LevelScene(1));
    EXPECT_FALSE(game.log.Contains(engine::LogLevel::Error, ""));
}

TEST(FirstRun, BeforeAnAdHasLoadedTheGameButtonGoesStraightToTheLevel) {
    Game game;
    game.session.store().SetInt(game::keys::kCharacterType, 1);
    ASSERT_TRUE(game.session.Start(scenes::kMainMenu));
    game.Seconds(0.5);
    game.Tap("GameButton", 1.1);
    EXPECT_EQ(game.scene(), scenes::LevelScene(1));
}

}  // namespace
