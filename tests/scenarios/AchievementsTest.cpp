// Achievements in the whole game, headless on the real scenes with a save folder: reaching
// level 5 and a first purchase each unlock their achievement once, with a toast, the records
// reach the services file, and the trophy panel on the main menu shows them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/HeadlessGame.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace scenes = game::scenes;
constexpr float kFrame = 1.0f / 60.0f;

// A save folder that outlives the runs of the game a test makes in it.
class Achievements : public testing::Test {
  protected:
    // A store holding these keys, as an earlier run left it.
    void Stored(const std::map<std::string, int>& keys) {
        // The store is local, so it is closed before a game opens the same folder. The save must
        // succeed, or the game would start without these keys.
        engine::PreferenceStore store(folder.path(), log);
        for (const auto& [key, value] : keys) store.SetInt(key, value);
        ASSERT_TRUE(store.Save());
    }
    std::unique_ptr<app::HeadlessGame> Run(int scene, double seconds) {
        app::SessionSettings settings;
        settings.assetDir = LEAPLING_ASSET_DIR;
        settings.storeDir = folder.path();
        auto game = std::make_unique<app::HeadlessGame>(settings, log);
        EXPECT_TRUE(game->Start(scene));
        // Adding 0.5 rounds to the nearest count, because 1/60 is not exact in a float and cutting
        // off could lose a frame: 1.0 s gives 60 frames and 0.5 s gives 30.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) game->Frame(kFrame);
        return game;
    }
    static engine::SceneObject* Find(app::HeadlessGame& game, const std::string& name) {
        return game.session().engine().scene()->Find(name);
    }
    static std::string ToastTitle(app::HeadlessGame& game) {
        engine::SceneObject* title = Find(game, "AchievementToastTitle");
        // The placeholder turns a missing toast into a readable mismatch instead of a null access.
        return title ? title->GetComponent<engine::UiText>()->text() : "<no toast>";
    }
    nlohmann::json ServicesFile() const {
        return folder.ReadJson(game::LocalGameServices::kFileName);
    }
    std::string Id(const std::string& name) {
        // A log of its own keeps messages from this read out of `log`, whose content the tests
        // check.
        engine::MemoryLog quiet;
        return game::ServicesIdentifiers::FromFile(
                   std::filesystem::path(LEAPLING_ASSET_DIR) / "config" / "services.json", quiet)
            .AchievementId(name);
    }

    // Each test gets a new fixture and so an empty folder, while all runs within one test share
    // it; that is how a second run sees what the first one saved.
    test::TempFolder folder;
    engine::MemoryLog log;
};

TEST_F(Achievements, PlayingLevelFiveUnlocksLevel5OnceWithAToast) {
    Stored({{game::keys::kPlayerLevel, 5}, {game::keys::kCharacterType, 1}});
    auto game = Run(scenes::LevelScene(5), 1.0);
    EXPECT_EQ(ToastTitle(*game), "Reach level 5");
    EXPECT_TRUE(ServicesFile()["achievements"].contains(Id("Level5")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unlocked level5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Initialized"));
    // Ends the first run before the count of repeated lines is looked for, and before the next run
    // opens the same folder.
    game.reset();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "(repeated "))
        << "a line a frame collapses";

    auto again = Run(scenes::LevelScene(5), 1.0);
    // The second run has the same level and scene, so only the record left by the first can keep
    // the toast away.
    EXPECT_EQ(Find(*again, "AchievementToast"), nullptr) << "the toast shows only once";
}

TEST_F(Achievements, AFirstPurchaseUnlocksOnTheMainMenuAndThePanelShowsIt) {
    // Level 3 is below 5, so one achievement is unlocked and the other stays locked, and the panel
    // has to show both states.
    Stored({{game::keys::kPowerup, 1}, {game::keys::kPlayerLevel, 3}});
    auto game = Run(scenes::kMainMenu, 0.5);
    EXPECT_EQ(ToastTitle(*game), "Powered up");
    game->session().input().Tap("AchievementsButton");
    // Nothing reacts to the tap until frames run, so two pass before the panel is looked at.
    game->Frame(kFrame);
    game->Frame(kFrame);
    ASSERT_TRUE(Find(*game, "AchievementsOverlay")->activeInHierarchy());
    auto text = [&](const char* name) {
        return Find(*game, name)->GetComponent<engine::UiText>()->text();
    };
    // An exact date can be expected only because the headless game does not take it from the
    // machine's clock.
    EXPECT_EQ(text("AchievementPowerupStatus"), "Unlocked 1 Jan 2026");
    EXPECT_EQ(text("AchievementLevel5Status"), "Locked");
    EXPECT_FALSE(Find(*game, "AchievementPowerupLock")->activeInHierarchy());
    EXPECT_TRUE(Find(*game, "AchievementLevel5Lock")->activeInHierarchy());
    EXPECT_EQ(text("AchievementsBestLevel"), "Best level: 3") << "the banked level";
    game->session().input().Tap("AchievementsClose");
    game->Frame(kFrame);
    game->Frame(kFrame);
    EXPECT_FALSE(Find(*game, "AchievementsOverlay")->activeInHierarchy());
}

}  // namespace
