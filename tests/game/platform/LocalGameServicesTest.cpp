// Our local game-services package: its initialisation and the completion event at the
// start of a later frame, the first unlock of an achievement recorded once with its date and
// shown once in a toast, the best score of a leaderboard, and its file, which outlives a
// restart and is moved aside when it cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/core/Printable.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using game::LocalGameServices;

// This counts ticks of 100 nanoseconds from the start of year 1: 739,616.5 days of 864,000,000,000
// ticks each, where the half day gives noon.
constexpr std::int64_t kStart = 639'028'656'000'000'000;  // 2026-01-01 12:00
constexpr double kFrame = 1.0 / 60.0;

// A package in a save folder of its own, on a clock the test moves.
class PackageTest : public testing::Test {
  protected:
    // Each call builds a new package on the same folder, clock and log. Destroying one and calling
    // this again therefore plays a restart of the game.
    std::unique_ptr<LocalGameServices> Open() {
        return std::make_unique<LocalGameServices>(folder.path(), clock, log);
    }
    // This reads the file from disk, so a test that calls it while the package is still open also
    // checks that the change was saved straight away.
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
    // With the clock 30 seconds on, a repeat that wrote the date again would store a value other
    // than `kStart`.
    clock.Advance(30.0);
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    EXPECT_EQ(package->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), kStart);
    EXPECT_EQ(File()["achievements"]["CgkIaaaaaaaaEAIQAQ"]["unlocked"], kStart);
    // The file holds the moment twice, as ticks and as readable text, and both must describe the
    // first unlock.
    EXPECT_EQ(File()["achievements"]["CgkIaaaaaaaaEAIQAQ"]["date"], "2026-01-01 12:00:00");
}

TEST_F(PackageTest, KeepsTheBestScoreWithTheDateItWasReached) {
    auto package = Open();
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    // The lower 3 and the equal 5 both arrive a minute after the first 5. A tie must not count as
    // a new best, or the date would move from `kStart`.
    clock.Advance(60.0);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 3);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->score, 5);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->ticks, kStart);
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 8);
    EXPECT_EQ(package->BestScore("CgkIbbbbbbbbEAIQCA")->score, 8);
    EXPECT_EQ(File()["leaderboards"]["CgkIbbbbbbbbEAIQCA"]["best"], 8);
    // A leaderboard without a score gives an empty result, not a score of 0.
    EXPECT_FALSE(package->BestScore("CgkIccccccccEAIQCA"));
}

TEST_F(PackageTest, AnEmptyIdentifierIsIgnored) {
    auto package = Open();
    package->UnlockAchievement("");
    package->SubmitScore("", 4);
    EXPECT_FALSE(package->UnlockedAt(""));
    EXPECT_FALSE(package->BestScore(""));
    // Ignoring the call includes not saving: even an empty file would show that the package had
    // treated it as a change.
    EXPECT_FALSE(fs::exists(folder / LocalGameServices::kFileName)) << "nothing to save";
}

TEST_F(PackageTest, ItsRecordsOutliveARestart) {
    auto package = Open();
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    package.reset();
    // After an hour's pause, a date taken from the clock on loading could not be mistaken for the
    // one read from the file.
    clock.Advance(3600.0);
    auto again = Open();
    EXPECT_EQ(again->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), kStart);
    EXPECT_EQ(again->BestScore("CgkIbbbbbbbbEAIQCA")->score, 5);
    again->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    // The frame is needed because a toast appears during a frame, not in the unlock call, so
    // without it the next check would prove nothing.
    again->BeginFrame(kFrame);
    EXPECT_EQ(again->toastShowing(), "") << "no second toast after a restart";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PackageTest, AFileThatCannotBeReadIsMovedAsideAndTheBackupServes) {
    auto package = Open();
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);  // the first state is the backup now
    package.reset();
    // The text breaks off in the middle, as after an interrupted write. Only the main file is
    // overwritten, and the backup still holds the state after the first save: the achievement
    // without the score. This is why the unlock is found below and the score is not.
    folder.Write(LocalGameServices::kFileName, "{\"format\": \"leapling-services\", \"vers");
    auto again = Open();
    EXPECT_TRUE(again->UnlockedAt("CgkIaaaaaaaaEAIQAQ")) << "from the backup";
    EXPECT_FALSE(again->BestScore("CgkIbbbbbbbbEAIQCA"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved it unchanged to"));
    // The comparison adds 0 or 1 for each file, so the sum counts those that were moved aside.
    // Exactly one means that the damaged file was kept, and kept only once.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        aside += entry.path().filename().string().starts_with("services.json.unreadable-");
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(PackageTest, OddEntriesAreSkippedWithAWarning) {
    // Two entries are unusable: an unlock time given as text, and a leaderboard entry that holds
    // nothing but its best score. The sound entry between them must still load, so one bad entry
    // does not cost the whole file.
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
    // The text is well-formed and names the right format, so the version number alone brings about
    // the warning.
    folder.Write(
        LocalGameServices::kFileName,
        R"({"format": "leapling-services", "version": 2, "achievements": {}, "leaderboards": {}})");
    auto package = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "version 2 is not supported"));
}

// A services file with the given sections' members.
std::string ServicesText(const std::string& achievements, const std::string& leaderboards = "") {
    return R"({"format": "leapling-services", "version": 1, "achievements": {)" + achievements +
           R"(}, "leaderboards": {)" + leaderboards + "}}";
}

const std::string kGoodUnlock = R"("CgkIaaaaaaaaEAIQAQ": {"unlocked": 5})";

struct OddServicesEntry {
    const char* name;
    std::string entry;  // an achievement beside a good one
    const char* reason;
};

const OddServicesEntry kOddEntries[] = {
    {"NestedAMillionLevels",
     R"("CgkIddddddddEAIQAQ": {"unlocked": 1, "x": )" + std::string(1'000'000, '[') +
         std::string(1'000'000, ']') + "}",
     "nests deeper than 8 levels"},
    {"ABadByteInItsIdentifier",
     "\"CgkI\xFF"
     "dddddddEAIQAQ\": {\"unlocked\": 1}",
     "not valid UTF-8"},
    {"ABadByteInItsDate", "\"CgkIddddddddEAIQAQ\": {\"unlocked\": 1, \"date\": \"\xC0\xAF\"}",
     "not valid UTF-8"},
    {"TheSmallestTime", R"("CgkIddddddddEAIQAQ": {"unlocked": -9223372036854775808})",
     "is not in the years 1 to 9999"},
    {"PastTheYear9999", R"("CgkIddddddddEAIQAQ": {"unlocked": 3155378976000000000})",
     "is not in the years 1 to 9999"},
    {"PastTheLargestInt", R"("CgkIddddddddEAIQAQ": {"unlocked": 18446744073709551615})",
     "is not in the years 1 to 9999"},
    {"ALongIdentifier", "\"" + std::string(201, 'C') + R"(": {"unlocked": 1})",
     "longer than 200 bytes"},
};

class OddServicesEntryTest : public PackageTest,
                             public testing::WithParamInterface<OddServicesEntry> {};

TEST_P(OddServicesEntryTest, SkipsOnlyThatEntry) {
    folder.Write(LocalGameServices::kFileName, ServicesText(kGoodUnlock + ", " + GetParam().entry));
    auto package = Open();
    EXPECT_EQ(package->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), 5);
    EXPECT_FALSE(package->UnlockedAt("CgkIddddddddEAIQAQ"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GetParam().reason));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "moved it unchanged"));
    for (const auto& line : log.lines) {
        EXPECT_TRUE(engine::IsValidUtf8(line.text)) << "a warning quotes the bytes escaped";
        EXPECT_LT(line.text.size(), 400u);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, OddServicesEntryTest, testing::ValuesIn(kOddEntries),
                         test::CaseName{});

TEST_F(PackageTest, AFileNestedAMillionLevelsIsMovedAsideAndTheGameStarts) {
    folder.Write(LocalGameServices::kFileName,
                 std::string(1'000'000, '[') + std::string(1'000'000, ']'));
    auto package = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved it unchanged to"));
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    EXPECT_EQ(File()["achievements"]["CgkIaaaaaaaaEAIQAQ"]["unlocked"], kStart);
}

TEST_F(PackageTest, AnIdentifierIsQuotedEscapedInWarnings) {
    folder.Write(LocalGameServices::kFileName,
                 ServicesText(R"("Cgk\nwarning: forged\u001b[2J": {"unlocked": "soon"})"));
    auto package = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, R"("Cgk\x0Awarning: forged\x1B[2J")"));
}

TEST_F(PackageTest, TheFileIsWrittenOnOneLine) {
    auto package = Open();
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package->SubmitScore("CgkIbbbbbbbbEAIQCA", 5);
    const std::string text = folder.Read(LocalGameServices::kFileName);
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(text.find(": "), std::string::npos);
}

// A file of more entries than the game ever makes loads the first of them (in the order of
// their names), and what the game writes back stays one it can read.
TEST_F(PackageTest, EntriesPastTheBoundAreSkippedAndTheFileWrittenBackReads) {
    std::string entries;
    for (int i = 0; i < 10'005; ++i) {
        if (i > 0) entries += ", ";
        entries += "\"CgkIz" + std::to_string(100'000'000 + i) + R"(": {"unlocked": 5})";
    }
    folder.Write(LocalGameServices::kFileName, ServicesText(entries));
    auto package = Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "holds more than 10000 achievements"));
    EXPECT_TRUE(package->UnlockedAt("CgkIz100009999"));
    EXPECT_FALSE(package->UnlockedAt("CgkIz100010000"));
    package->UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package.reset();
    log.lines.clear();
    auto again = Open();
    EXPECT_EQ(again->UnlockedAt("CgkIaaaaaaaaEAIQAQ"), kStart);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "cannot be read"));
}

// The toast on the real main menu, with the game's toast template.
class ToastTest : public testing::Test {
  protected:
    ToastTest() {
        // The scene is handed over as a function to ask, not as a pointer, because loading another
        // screen replaces it and the package has to find the current one. The map gives each
        // achievement its title and the name of the object in the toast that is shown for it.
        harness.localServices.SetStage([this] { return harness.engine->scene(); }, harness.library,
                                       test::GameAssets() / "templates" / "achievement_toast.tx",
                                       {{"CgkIaaaaaaaaEAIQAQ", {"Reach level 5", "Level5"}},
                                        {"CgkIeeeeeeeeEAIQAQ", {"Butterfly friend", "Helper"}}});
        Menu();
    }
    // It returns nothing because `ASSERT` needs a void function. Calling it again in a test loads
    // the menu anew, which serves as a scene change.
    void Menu() {
        ASSERT_TRUE(
            harness.Load(game::scenes::kMainMenu, test::GameAssets() / "scenes" / "main_menu.tmj"));
    }
    // Without a toast there is no title component, so a placeholder is returned; a failed
    // comparison then prints something readable instead of following a null pointer.
    std::string Title() {
        auto* title = harness.ComponentOf<engine::UiText>("AchievementToastTitle");
        return title ? title->text() : "<no toast>";
    }
    int Toasts() { return harness.LiveObjectsNamed("AchievementToast"); }

    test::GameHarness harness;
    // This must stay below `harness`, because members are initialised in the order of declaration
    // and the reference is bound to a part of the harness.
    LocalGameServices& package = harness.localServices;
};

TEST_F(ToastTest, AFirstUnlockShowsItsToastForThreeSecondsThenNeverAgain) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Frames(1);
    ASSERT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Reach level 5");
    EXPECT_TRUE(harness.Shown("Level5"));
    EXPECT_FALSE(harness.Shown("Helper"));
    // These are 180 frames, three seconds at 60 a second, after the one that brought the toast up.
    // The unlock repeated before each frame must neither restart the toast's time nor queue
    // another one.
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
    EXPECT_FLOAT_EQ(resting, 258.0f) << "at the menu's spot, between the logo and the play button";
}

// The open achievements panel has its own spot, in the band above it: a toast already up
// moves there, clear of the panel's title.
TEST_F(ToastTest, AnOpenPanelTakesTheToastToItsOwnSpot) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Seconds(1.0f);
    harness.input.Tap("AchievementsButton");
    harness.Frames(2);
    EXPECT_FLOAT_EQ(harness.Find("AchievementToast")->localPosition().y, 50.0f);
}

TEST_F(ToastTest, TwoUnlocksShowOneAfterTheOther) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    package.UnlockAchievement("CgkIeeeeeeeeEAIQAQ");
    harness.Frames(1);
    EXPECT_EQ(Title(), "Reach level 5");
    // The first toast's three seconds are just over, so the second has taken its place. The order
    // is that of the unlocks, and the count of 1 shows that they do not overlap.
    harness.Seconds(3.1f);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Butterfly friend");
}

TEST_F(ToastTest, AToastCutOffByASceneChangeComesBackForItsTimeLeft) {
    package.UnlockAchievement("CgkIaaaaaaaaEAIQAQ");
    harness.Seconds(1.0f);
    // Reloading the menu removes the toast along with the old scene after about one of its three
    // seconds. It returns only when the next frame runs, so the count is 0 in between.
    Menu();
    EXPECT_EQ(Toasts(), 0);
    harness.Frames(1);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(Title(), "Reach level 5");
    // About two seconds were left, so 2.1 more are enough to end it. Had the toast started over
    // with its full three seconds, it would still be showing here.
    harness.Seconds(2.1f);
    EXPECT_EQ(Toasts(), 0);
}

}  // namespace
