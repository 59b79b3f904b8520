// A new player's first session, as a player tried it: the first-run choice, level 1 run
// into its hazards for 36 s, then pause, the main menu, the shop, the menu, the settings,
// the menu, the rewards, the menu and play again, 10 s apart. Paced as the game paces
// full-screen ads it shows at most one; with every loaded ad shown it showed one on almost
// every screen change.
#include <gtest/gtest.h>

#include <string>

#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

class FirstSession {
  public:
    explicit FirstSession(bool paced)
        : game(ScenarioGame::Run{1.0, std::nullopt, kClock, std::nullopt, paced}) {}

    // Plays on for `seconds`, closing each full-screen ad once its close button shows and
    // counting it.
    void Play(double seconds) {
        const double until = game.time() + seconds;
        while (game.time() < until) {
            engine::SceneObject* close = game.Find("AdClose");
            if (close && close->activeInHierarchy()) {
                ++adsShown;
                game.Tap("AdClose", 0.1);
                continue;
            }
            game.Frame();
        }
    }
    void Tap(const std::string& button) {
        game.session().input().Tap(button);
        Play(10.0);
    }
    int Run() {
        game.Start(game::scenes::kMainMenu);
        Play(1.5);
        game.Tap("GameButton", 1.5);  // the first run goes to the character choice
        Tap("GirlButton");
        const double now = game.time();
        game.Script(std::to_string(now) + " axis 1 0\n" + std::to_string(now + 36) + " axis 0 0\n");
        Play(36.0);
        game.session().input().Tap("PauseButton");
        Play(0.5);
        for (const char* button : {"PauseMenuButton", "ShopButton", "MenuButton", "SettingsButton",
                                   "MenuButton", "RewardsButton", "MenuButton", "GameButton"}) {
            Tap(button);
        }
        return adsShown;
    }

    static constexpr std::int64_t kClock = app::HeadlessGame::kClockStart;
    ScenarioGame game;
    int adsShown = 0;
};

TEST(AdPacing, TheFirstSessionShowsAtMostOneFullScreenAd) {
    FirstSession session(/*paced=*/true);
    EXPECT_LE(session.Run(), 1);
    EXPECT_EQ(session.game.sceneNumber(), game::scenes::LevelScene(1))
        << "the session ends in play";
}

// The same session with every loaded ad shown, as `--ads fill` runs it for tests: the
// session really offers the screen changes and deaths that the pacing holds back.
TEST(AdPacing, UnpacedTheSameSessionShowsAnAdOnMostScreenChanges) {
    FirstSession session(/*paced=*/false);
    EXPECT_GE(session.Run(), 6);
}

}  // namespace
