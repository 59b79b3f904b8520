// Every screen and panel of the game at four shapes of screen — a 16:9 window, a 4:3
// tablet, a 19.5:9 phone and a 21:9 monitor — read from the scene's own layout: no text
// under 2.5 % of the screen's height, no button a thumb must hit under 7 % of it, and no two
// shown elements on top of each other unless one lies inside the other in the scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchFade.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/layout/ShownLayout.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/CaseName.hpp"

namespace {

namespace scenes = game::scenes;
using test::ScenarioGame;

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {1024, 768}, {2532, 1170}, {2560, 1080}};

struct ScreenCase {
    const char* name;
    int scene;
    // What the player did before: from a store with a character chosen, on that screen.
    std::function<void(ScenarioGame&)> before = [](ScenarioGame&) {};
    bool firstRun = false;  // no character chosen yet
    int playerLevel = 1;    // the banked level: 5 and up unlock an achievement with its toast
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

void Show(ScenarioGame& game, const char* name) {
    ASSERT_NE(game.Find(name), nullptr) << name;
    game.Find(name)->SetActive(true);
    game.Seconds(0.1);
}

auto Tapped(const char* name, double thenSeconds = 1.5) {
    return [name, thenSeconds](ScenarioGame& game) { game.Tap(name, thenSeconds); };
}

auto ShopPage(const char* handler) {
    return Tapped(handler, 2.5);
}

const ScreenCase kScreens[] = {
    {"MainMenuFirstRun", scenes::kMainMenu, [](ScenarioGame&) {}, true},
    {"MainMenu", scenes::kMainMenu},
    {"MainMenuAchievements", scenes::kMainMenu, Tapped("AchievementsButton")},
    {"MainMenuToast", scenes::kMainMenu, [](ScenarioGame&) {}, false, 5},
    {"MainMenuAchievementsWithToast", scenes::kMainMenu, Tapped("AchievementsButton", 0.2), false,
     5},
    {"CharacterChoice", scenes::kCharacterChoice, [](ScenarioGame&) {}, true},
    {"Settings", scenes::kSettings},
    {"SettingsWithoutJumpButton", scenes::kSettings, Tapped("JumpOff", 0.2)},
    {"Rewards", scenes::kRewards},
    {"ShopPage1", scenes::kShop},
    {"ShopPage2", scenes::kShop, ShopPage("SecoundPage")},
    {"ShopPage5", scenes::kShop, ShopPage("FifthPage")},
    {"ShopPage7", scenes::kShop, ShopPage("SeventhPage")},
    {"ShopPage8", scenes::kShop, ShopPage("EighthPage")},
    {"ShopPage9", scenes::kShop, ShopPage("Nineth")},
    {"Level1", scenes::LevelScene(1)},
    {"Level5Toast", scenes::LevelScene(5), [](ScenarioGame&) {}, false, 5},
    {"Level1Paused", scenes::LevelScene(1), Tapped("PauseButton", 0.5)},
    {"Level1ControlsHint", scenes::LevelScene(1),
     [](ScenarioGame& game) {
         game.session().input().NoteKeysOrPad();        // the hint is for keys and gamepads
         game.Seconds(engine::TouchFade::kOutSeconds);  // the touch controls fade out
         Show(game, "ControlsHintCard");
     }},
    // These cards come after the player has jumped (level 1 cannot be finished or lost
    // standing still), when the thumbs' hint is learnt.
    {"Level1TryAgain", scenes::LevelScene(1),
     [](ScenarioGame& game) {
         game.session().input().Tap("JumpRight");
         game.Seconds(0.2);
         Show(game, "TryAgainCard");
     }},
    {"Level1Complete", scenes::LevelScene(1),
     [](ScenarioGame& game) {
         game.session().input().Tap("JumpRight");
         game.Seconds(0.2);
         Show(game, "LevelCompleteCard");
     }},
    {"HouseAd", scenes::kMainMenu, Tapped("GameButton", 3.0)},
    {"RewardedVideo", scenes::kRewards, Tapped("coinsButton", 2.0)},
};

class ScreenLayout : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenLayout, ReadableTextThumbSizedButtonsAndNothingOnTopOfAnother) {
    const ScreenCase& c = GetParam();
    ScenarioGame game(
        ScenarioGame::Run{1.0, std::nullopt, app::HeadlessGame::kClockStart, std::nullopt, false});
    if (!c.firstRun) game.store().SetInt(game::keys::kCharacterType, 2);
    game.store().SetInt(game::keys::kPlayerLevel, c.playerLevel);
    game.run().LoadBankedState(game.store(), game.log);
    game.Start(c.scene);
    game.Seconds(1.2);  // the curtain has opened
    c.before(game);
    for (const ScreenSize& size : kSizes) {
        game.session().input().SetScreenSize(size.width, size.height);
        game.Frame();
        const test::ShownLayout layout(game.scene(), game.session().input(), size.width,
                                       size.height);
        EXPECT_FALSE(layout.shown().empty())
            << "nothing shown at " << size.width << "x" << size.height;
        for (const std::string& fault : layout.Faults()) {
            ADD_FAILURE() << size.width << "x" << size.height << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::ValuesIn(kScreens), test::CaseName{});

}  // namespace
