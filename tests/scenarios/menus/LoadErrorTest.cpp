// A level that cannot be loaded during play: the player sees what is wrong and a button
// back to the main menu instead of the closed curtain of the screen that asked for it, and
// a headless run that met such a scene fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
namespace scenes = game::scenes;
using ::testing::HasSubstr;

// The game's assets with level 1 broken.
class BrokenLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(LEAPLING_ASSET_DIR, assets(), fs::copy_options::recursive);
        folder_.Write("assets/scenes/level_1.tmj", "{\"type\": \"map\", \"layers\": [");
    }
    fs::path assets() const { return folder_ / "assets"; }

    test::TempFolder folder_;
};

TEST_F(BrokenLevel, ShowsItsMessageWithAWayBackToTheMainMenu) {
    test::ScenarioGame game(assets());
    game.store().SetInt(game::keys::kCharacterType, 1);
    game.Start(scenes::kMainMenu);
    game.Seconds(0.5);
    game.Tap("GameButton", 1.5);
    ASSERT_TRUE(game.session().ShowsLoadError());
    EXPECT_THAT(game.session().engine().lastLoadError(),
                HasSubstr("scenes/level_1.tmj: not valid JSON"));
    game.Tap("GameButton", 0.5);  // the closed menu behind the message takes no taps
    EXPECT_TRUE(game.session().ShowsLoadError());

    game.Tap(app::GameSession::kLoadErrorButton, 0.1);
    EXPECT_FALSE(game.session().ShowsLoadError());
    EXPECT_EQ(game.sceneNumber(), scenes::kMainMenu);
    EXPECT_NE(game.Find("GameButton"), nullptr);
    EXPECT_TRUE(game.session().HitLoadError());
}

TEST_F(BrokenLevel, JumpAlsoLeadsBackToTheMainMenu) {
    test::ScenarioGame game(assets());
    ASSERT_FALSE(game.session().Start(scenes::LevelScene(1)));
    EXPECT_TRUE(game.session().ShowsLoadError());
    game.session().input().PressJump();
    game.Frame();
    EXPECT_FALSE(game.session().ShowsLoadError());
    EXPECT_EQ(game.sceneNumber(), scenes::kMainMenu);
}

TEST_F(BrokenLevel, FailsAHeadlessRunThatMeetsIt) {
    engine::MemoryLog log;
    {
        engine::PreferenceStore store(folder_ / "store", log);
        store.SetInt(game::keys::kCharacterType, 1);
        ASSERT_TRUE(store.Save());
    }
    folder_.Write("input.txt", "0.5 tap GameButton\n");
    const std::string common = "--headless --ads none --assets '" + assets().string() +
                               "' --store '" + (folder_ / "store").string() + "' --input '" +
                               (folder_ / "input.txt").string() + "'";
    const test::ProgramRun run = test::RunGame(common + " --seconds 3");
    EXPECT_THAT(run.output, HasSubstr("scene 1 cannot be loaded"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(test::RunGame(common + " --seconds 0.4").status, 0) << "before the tap";
}

}  // namespace
