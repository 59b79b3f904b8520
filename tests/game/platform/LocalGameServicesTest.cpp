// Our local game-services package: its initialisation and the completion event at the
// start of a later frame, the first unlock of an achievement recorded once with its date and
// shown once in a toast, the best score of a leaderboard, and its file, which outlives a
// restart and is moved aside when it cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using game::LocalGameServices;

constexpr std::int64_t kStart = 639'028'656'000'000'000;  // 2026-01-01 12:00
constexpr double kFrame = 1.0 / 60.0;

// A package in a save folder of its own, on a clock the test moves.
class PackageTest : public testing::Test {
  protected:
    std::unique_ptr<LocalGameServices> Open() {
        return std::make_unique<LocalGameServices>(folder.path(), clock, log);
    }
    nlohmann::json File() const { return folder.ReadJson(LocalGameServices::kFileName); }

    test::TempFolder folder;
    engine::ManualWallClock clock{kStart};
    engine::MemoryLog log;
};

TEST_F(PackageTest, InitializationCompletesAtTheStartOfTheNextFrameNotInTheCall) {
    auto package = Open();
    int completions = 0;
    const auto subscription = package->SubscribeInitializationComplete([&] { ++completions; });
    package->Initialize({.cloudSave = false, .autoSignIn = true, .autoCloudLoad = true});
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(
        package->options(),
        (game::InitializeOptions{.cloudSave = false, .autoSignIn = true, .autoCloudLoad = true}));
    package->BeginFrame(kFrame);
    EXPECT_EQ(completions, 1);
    package->BeginFrame(kFrame);
    EXPECT_EQ(completions, 1) << "once per request";
    package->Initialize({});
    package->BeginFrame(kFrame);
    EXPECT_EQ(completions, 2) << "a repeated initialisation completes again";
}

TEST_F(PackageTest, AnUnsubscribedHandlerHearsNothing) {
    auto package = Open();
    int completions = 0;
    auto subscription = package->SubscribeInitializationComplete([&] { ++completions; });
    package->Initialize({});
    subscription.Reset();
    package->BeginFrame(kFrame);
    EXPECT_EQ(completions, 0);
}

TEST_F(PackageTest, TheFirstUnlockIsRecordedWithItsDateAndARepeatChangesNothing) {
    auto package = Open();
    EXPECT_FALSE(package->UnlockedAt("CgkIaaaaaaaaEAIQAQ"));
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    clock.Advance(30.0);
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    EXPECT_EQ(package->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), kStart);
    EXPECT_EQ(File()["achievements"]["CgkIaaaaaaaaEAIQAQ"]["unlocked"], kStart);
    EXPECT_EQ(File()["achievements"]["CgkIaaaaaaaaEAIQAQ"]["date"], "2026-01-01 12:00:00");
}

TEST_F(PackageTest, KeepsTheBestScoreWithTheDateItWasReached) {
    auto package = Open();
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    clock.Advance(60.0);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 3);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->score, 5);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->ticks, kStart);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 8);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->score, 8);
    EXPECT_EQ(File()["leaderboards"]["CgkIbbbbbbbbEAIQCA"]["best"], 8);
    EXPECT_FALSE(package->BestScore("CgkIccccccccEAIQCA"));
}

TEST_F(PackageTest, AnEmptyIdentifierIsIgnored) {
    auto package = Open();
    package->UnlockAchievement("");
    package->SubmitScore("", 4);
    EXPECT_FALSE(package->UnlockedAt(""));
    EXPECT_FALSE(package->BestScore(""));
    EXPECT_FALSE(fs::exists(folder / LocalGameServices::kFileName)) << "nothing to save";
}

TEST_F(PackageTest, ItsRecordsOutliveARestart) {
    auto package = Open();
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    package.reset();
    clock.Advance(3600.0);
    auto again = Open();
    EXPECT_EQ(again->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), kStart);
    EXPECT_EQ(again->BestScore("CgkIbbbbbbbbEAIQCA")->score, 5);
    again->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    again->BeginFrame(kFrame);
    EXPECT_EQ(again->toastShowing(), "") << "no second toast after a restart";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PackageTest, AFileThatCannotBeReadIsMovedAsideAndTheBackupServes) {
    auto package = Open();
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);  // the first state is the backup now
    package.reset();
    folder.Write(LocalGameServices::kFileName, "{\"format\": \"leapling-services\", \"vers");
    auto again = Open();
    EXPECT_TRUE(again->UnlockedAt("CgkIaaaaaaaaEAIQAQ")) << "from the backup";
    EXPECT_FALSE(again->BestScore("CgkIbbbbbbbbEAIQCA"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved it unchanged to"));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        aside += entry.path().filename().string().starts_with("services.json.unreadable-");
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(PackageTest, OddEntriesAreSkippedWithAWarning) {
    folder.Write(LocalGameServices::kFileName, R"({"format": "leapling-services", "version": 1,
        "achievements": {"CgkIaaaaaaaaEAIQAQ": {"unlocked": "soon"}, "CgkIddddddddEAIQAQ": {"unlocked": 5}},
        "leaderboards": {"CgkIbbbbbbbbEAIQCA": {"best": 4}}})");
    auto package = Open();
    EXPECT_FALSE(package->UnlockedAt("CgkIaaaaaaaaEAIQAQ"));
    EXPECT_EQ(package->UnlockedAt("CgkIddddddddEAIQAQ"), 5);
    EXPECT_FALSE(package->BestScore("CgkIbbbbbbbbEAIQCA"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "skipping \"CgkIaaaaaaaaEAIQAQ\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "skipping \"CgkIbbbbbbbbEAIQCA\""));
}

TEST_F(PackageTest, AnotherVersionIsNotReadButKept) {
    folder.Write(
        LocalGameServices::kFileName,
        R"({"format": "leapling-services", "version": 2, "achievements": {}, "leaderboards": {}})");
    auto package = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "version 2 is not supported"));
}

// The toast on the real main menu, with the game's toast template.
class ToastTest : public testing::Test {
  protected:
    ToastTest() {
        harness.localServices.SetStage([this] { return harness.engine->scene(); }, harness.library,
                                       test::GameAssets() / "templates" / "achievement_toast.tx",
                                       {{"CgkIaaaaaaaaEAIQAQ", {"Reach level 5", "Level5"}},
                                        {"CgkIeeeeeeeeEAIQAQ", {"Butterfly friend", "Helper"}}});
        Menu();
    }
    void Menu() {
        ASSERT_TRUE(
            harness.Load(game::scenes::kMainMenu, test::GameAssets() / "scenes" / "main_menu.tmj"));
    }
    std::string Title() {
        auto* title = harness.ComponentOf<engine::UiText>("AchievementToastTitle");
        return title ? title->text() : "<no toast>";
    }
    int Toasts() { return harness.LiveObjectsNamed("AchievementToast"); }

    test::GameHarness harness;
    LocalGameServices& package = harness.localServices;
};

TEST_F(ToastTest, AFirstUnlockShowsItsToastForThreeSecondsThenNeverAgain) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Frames(1);
    ASSERT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Reach level 5");
    EXPECT_TRUE(harness.Shown("Level5"));
    EXPECT_FALSE(harness.Shown("Helper"));
    for (int i = 0; i < 60 * 3; ++i) {
        package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");  // as the services component does
        harness.Frames(1);
    }
    EXPECT_EQ(Toasts(), 0) << "gone after about 3 seconds";
    harness.Seconds(5.0f);
    EXPECT_EQ(Toasts(), 0) << "and never again";
    EXPECT_EQ(harness.audio.PlayCount("ClickSound"), 0) << "a silent toast";
}

TEST_F(ToastTest, ItSlidesInFromAboveTheScreen) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Frames(1);
    const float first = harness.Find("AchievementToast")->localPosition().y;
    harness.Seconds(1.0f);
    const float resting = harness.Find("AchievementToast")->localPosition().y;
    EXPECT_LT(first, 0.0f) << "out of sight at first";
    EXPECT_FLOAT_EQ(resting, 158.0f) << "below the counters at the top";
}

TEST_F(ToastTest, TwoUnlocksShowOneAfterTheOther) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package.UnlockAchievement("CgkIeeeeeeeeEAIQAQ");
    harness.Frames(1);
    EXPECT_EQ(Title(), "Reach level 5");
    harness.Seconds(3.1f);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Butterfly friend");
}

TEST_F(ToastTest, AToastCutOffByASceneChangeComesBackForItsTimeLeft) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Seconds(1.0f);
    Menu();
    EXPECT_EQ(Toasts(), 0);
    harness.Frames(1);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Reach level 5");
    harness.Seconds(2.1f);
    EXPECT_EQ(Toasts(), 0);
}

}  // namespace
