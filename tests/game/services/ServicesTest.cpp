// The services component against a package that writes down every call: the order of the
// creation steps, the score submitted at creation, and which achievement each frame asks
// for with its log line, from the level and the purchase markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/GameServicesPackage.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using Calls = std::vector<std::string>;

// Each call as a line; initialisation completes when the test says so.
class RecordingPackage : public game::GameServicesPackage {
  public:
    engine::Subscription SubscribeInitializationComplete(Handler handler) override {
        calls.push_back("subscribe");
        handler_ = std::move(handler);
        return engine::Subscription([this] {
            calls.push_back("unsubscribe");
            handler_ = nullptr;
        });
    }
    void Initialize(const game::InitializeOptions& options) override {
        calls.push_back(std::string("initialize cloudSave=") + (options.cloudSave ? "on" : "off") +
                        " autoSignIn=" + (options.autoSignIn ? "on" : "off") +
                        " autoCloudLoad=" + (options.autoCloudLoad ? "on" : "off"));
    }
    void SubmitScore(const std::string& leaderboardId, std::int64_t score) override {
        calls.push_back("score " + leaderboardId + " " + std::to_string(score));
    }
    void UnlockAchievement(const std::string& achievementId) override {
        calls.push_back("unlock " + achievementId);
    }
    std::optional<std::int64_t> UnlockedAt(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<game::ScoreRecord> BestScore(const std::string&) const override {
        return std::nullopt;
    }

    // Calls a copy of the handler, because the component unsubscribes from within the call and
    // that clears handler_. Without the copy the function object would be destroyed while it runs.
    // Does nothing when no one is subscribed.
    void Complete() {
        if (auto handler = handler_) handler();
    }
    bool subscribed() const { return handler_ != nullptr; }

    Calls calls;

  private:
    Handler handler_;
};

// The main menu, which carries the component, on the recording package.
class ServicesTest : public testing::Test {
  protected:
    // Reads the real game assets and puts the recording package in place of the harness's own
    // services package.
    ServicesTest() : harness(test::GameAssets(), std::nullopt, nullptr, &package) {}

    void OpenMenu() {
        ASSERT_TRUE(
            harness.Load(game::scenes::kMainMenu, test::GameAssets() / "scenes" / "main_menu.tmj"));
    }
    std::string Id(const std::string& name) const {
        return harness.gameContext.servicesIds.AchievementId(name);
    }
    std::string Leaderboard() const { return harness.gameContext.servicesIds.levelLeaderboard; }
    // The calls and warnings of `frames` frames after creation.
    Calls FrameCalls(int frames) {
        package.calls.clear();
        harness.log.lines.clear();
        harness.Frames(frames);
        return package.calls;
    }
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& line : harness.log.lines) {
            count += line.level == engine::LogLevel::Warning && line.text == text;
        }
        return count;
    }

    // Declared before the harness, which is given its address: members are built in this order and
    // destroyed in reverse, so the package is there for the harness's whole life, teardown
    // included.
    RecordingPackage package;
    test::GameHarness harness;
};

// Complete() is not called here, yet the score is already in the list: submission does not depend
// on the initialisation having finished. The whole list is compared, so an extra or reordered call
// fails too.
TEST_F(ServicesTest, CreationSubscribesInitializesThenSubmitsTheLevelWithoutWaiting) {
    OpenMenu();
    EXPECT_EQ(package.calls,
              (Calls{"subscribe", "initialize cloudSave=off autoSignIn=on autoCloudLoad=on",
                     "score " + Leaderboard() + " 1"}))
        << "1 before any level of the run";
}

TEST_F(ServicesTest, TheScoreIsTheInMemoryLevelNotTheStoredOne) {
    harness.store.SetInt(game::keys::kPlayerLevel, 9);
    harness.run.level = 4;
    OpenMenu();
    EXPECT_EQ(package.calls.back(), "score " + Leaderboard() + " 4");
}

TEST_F(ServicesTest, TheBankedLevelLoadedAtProgramStartIsSubmitted) {
    harness.store.SetInt(game::keys::kPlayerLevel, 12);
    harness.run.LoadBankedState(harness.store, harness.log);
    OpenMenu();
    EXPECT_EQ(package.calls.back(), "score " + Leaderboard() + " 12");
}

// A replay of level 5 from level 10 (the level map) counts the level reached.
TEST_F(ServicesTest, AReplayReportsTheLevelReachedNotTheOneReplayed) {
    harness.run.level = 5;
    harness.run.replayedFrom = 10;
    OpenMenu();
    EXPECT_EQ(package.calls.back(), "score " + Leaderboard() + " 10");
    const std::string unlock = "unlock " + Id("Level10");
    EXPECT_EQ(FrameCalls(2), (Calls{unlock, unlock})) << "never the replayed level's";
}

TEST_F(ServicesTest, CompletionUnsubscribesAndLogsInitializedOnce) {
    OpenMenu();
    package.calls.clear();
    package.Complete();
    EXPECT_EQ(package.calls, Calls{"unsubscribe"});
    EXPECT_FALSE(package.subscribed());
    EXPECT_EQ(Warnings("Initialized"), 1);
}

// The package outlives the scene, so a component destroyed before completion has to take its
// handler away itself.
TEST_F(ServicesTest, ASceneChangeBeforeCompletionLeavesNoHandlerBehind) {
    OpenMenu();
    ASSERT_TRUE(
        harness.Load(game::scenes::kSettings, test::GameAssets() / "scenes" / "settings.tmj"));
    EXPECT_FALSE(package.subscribed()) << "the handler would call a component that is gone";
}

// One state of the level and the markers, with the request expected from it. A null achievement
// means a silent frame, and logLine is then not read.
struct FrameCase {
    const char* name;
    int level;
    std::vector<const char*> markers;  // keys holding 1
    const char* achievement;           // asked for every frame, or null for none
    const char* logLine;
};

// ServicesTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ServicesFrameTest : public ServicesTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(ServicesFrameTest, EveryFrameAsksForTheFirstAchievementThatHolds) {
    const FrameCase& c = GetParam();
    for (const char* marker : c.markers) harness.store.SetInt(marker, 1);
    OpenMenu();
    harness.run.level = c.level;
    const Calls calls = FrameCalls(3);
    if (!c.achievement) {
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(harness.log.lines.size(), 0u);
        return;
    }
    const std::string unlock = "unlock " + Id(c.achievement);
    EXPECT_EQ(calls, (Calls{unlock, unlock, unlock}));
    EXPECT_EQ(Warnings(c.logLine), 3);
}

// The rows fix the order of precedence: an achievement level beats every marker, then Powerup,
// Morph and Helper follow in turn. Levels match exactly and not from a threshold up, which is why
// 6 asks for nothing although it is past 5.
const FrameCase kFrameCases[] = {
    {"Level5WhateverTheMarkers", 5, {"Powerup", "Morph", "Helper"}, "Level5", "Unlocked level5"},
    {"Level10", 10, {}, "Level10", "Unlocked level10"},
    {"Level25", 25, {"Helper"}, "Level25", "Unlocked level25"},
    {"Level50", 50, {}, "Level50", "Unlocked level50"},
    {"PowerupHidesMorphAndHelper",
     3,
     {"Powerup", "Morph", "Helper"},
     "Powerup",
     "Unlocked powerup"},
    {"MorphBeforeHelper", 3, {"Morph", "Helper"}, "Morph", "Unlocked morph"},
    {"OnlyHelperAtLevel3", 3, {"Helper"}, "Helper", "Unlocked helper"},
    {"Level6IsNoLevelAchievement", 6, {}, nullptr, nullptr},
    {"Level7AndNoMarkersDoNothing", 7, {}, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Conditions, ServicesFrameTest, testing::ValuesIn(kFrameCases),
                         test::CaseName{});

TEST_F(ServicesTest, AMarkerHoldsOnlyAt1) {
    harness.store.SetInt(game::keys::kPowerup, 2);
    harness.store.SetInt(game::keys::kHelper, 1);
    OpenMenu();
    harness.run.level = 3;
    EXPECT_EQ(FrameCalls(1), Calls{"unlock " + Id("Helper")});
}

// Frames in which nothing held are not worked out again until the store or the level
// reached moves; either moving is seen the next frame.
TEST_F(ServicesTest, AnAchievementThatComesToHoldIsAskedForTheNextFrame) {
    OpenMenu();
    harness.run.level = 7;
    EXPECT_TRUE(FrameCalls(2).empty());
    harness.store.SetInt(game::keys::kMorph, 1);
    EXPECT_EQ(FrameCalls(1), Calls{"unlock " + Id("Morph")});
    harness.store.SetInt(game::keys::kMorph, 0);
    EXPECT_TRUE(FrameCalls(1).empty());
    harness.run.level = 10;
    EXPECT_EQ(FrameCalls(1), Calls{"unlock " + Id("Level10")});
}

}  // namespace
