// The house network's pacing of full-screen ads: the policy read from the ad configuration
// file (bad entries warn and keep their usual value), and the cap itself — a quiet start
// counted over every run, one ad in a stretch across every slot, a restart ad at most
// every so many final deaths, and rewarded videos never held back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/platform/AdPacer.hpp"
#include "game/platform/AdPacing.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

const std::string kRestart = "ca-app-pub-1111/6666";
const std::string kMenu = "ca-app-pub-1111/3333";

TEST(AdPacing, TheGamesOwnFileSetsThreeMinutesTwoMinutesAndEveryThirdDeath) {
    engine::MemoryLog log;
    const auto pacing = game::AdPacing::FromFile(test::GameAssets() / "config" / "ads.json", log);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(pacing.firstAdAfterSeconds, 180.0);
    EXPECT_EQ(pacing.secondsBetweenAds, 120.0);
    EXPECT_EQ(pacing.finalDeathsPerRestartAd, 3);
}

TEST(AdPacing, TakesItsEntriesFromThePacingObject) {
    test::TempFolder folder;
    std::ofstream(folder / "ads.json")
        << R"({"pacing": {"firstAdAfterSeconds": 5, "secondsBetweenAds": 7.5,
                          "finalDeathsPerRestartAd": 2}})";
    engine::MemoryLog log;
    const auto pacing = game::AdPacing::FromFile(folder / "ads.json", log);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(pacing.firstAdAfterSeconds, 5.0);
    EXPECT_EQ(pacing.secondsBetweenAds, 7.5);
    EXPECT_EQ(pacing.finalDeathsPerRestartAd, 2);
}

struct BadCase {
    const char* name;
    std::string text;
    const char* named;  // what the warning names
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class AdPacingBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(AdPacingBadTest, WarnsNamingFileAndKeyAndKeepsTheUsualPacing) {
    test::TempFolder folder;
    std::ofstream(folder / "pacing-under-test.json") << GetParam().text;
    engine::MemoryLog log;
    const auto pacing = game::AdPacing::FromFile(folder / "pacing-under-test.json", log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines[0].text.find("pacing-under-test.json"), std::string::npos);
    EXPECT_NE(log.lines[0].text.find(GetParam().named), std::string::npos) << log.lines[0].text;
    const game::AdPacing usual;
    EXPECT_EQ(pacing.firstAdAfterSeconds, usual.firstAdAfterSeconds);
    EXPECT_EQ(pacing.finalDeathsPerRestartAd, usual.finalDeathsPerRestartAd);
}

const char* const kTwoGood = R"("secondsBetweenAds": 120, "finalDeathsPerRestartAd": 3)";

INSTANTIATE_TEST_SUITE_P(
    Cases, AdPacingBadTest,
    testing::Values(
        BadCase{"NoPacingObject", R"({"application": "x"})", "\"pacing\""},
        BadCase{"NotJson", "{pacing: oops", "\"pacing\""},
        BadCase{"PacingNotAnObject", R"({"pacing": 3})", "\"pacing\""},
        BadCase{"MissingEntry", std::string(R"({"pacing": {)") + kTwoGood + "}}",
                "\"firstAdAfterSeconds\""},
        BadCase{"NegativeSeconds",
                std::string(R"({"pacing": {"firstAdAfterSeconds": -1, )") + kTwoGood + "}}",
                "\"firstAdAfterSeconds\""},
        BadCase{"SecondsAsText",
                std::string(R"({"pacing": {"firstAdAfterSeconds": "3 min", )") + kTwoGood + "}}",
                "\"firstAdAfterSeconds\""},
        BadCase{"NoDeathsBetween",
                R"({"pacing": {"firstAdAfterSeconds": 180, "secondsBetweenAds": 120,
                               "finalDeathsPerRestartAd": 0}})",
                "\"finalDeathsPerRestartAd\""},
        BadCase{"FractionOfADeath",
                R"({"pacing": {"firstAdAfterSeconds": 180, "secondsBetweenAds": 120,
                               "finalDeathsPerRestartAd": 2.5}})",
                "\"finalDeathsPerRestartAd\""}),
    test::CaseName{});

// The cap alone, with the game's own figures.
class Pacer : public testing::Test {
  protected:
    engine::MemoryLog log;
    game::AdPacer pacer{game::AdPacing{}, kRestart, std::nullopt, log};
};

TEST_F(Pacer, NothingInTheFirstThreeMinutesOfPlay) {
    pacer.Played(179.9);
    EXPECT_FALSE(pacer.MayShow(kMenu));
    pacer.Played(0.1);
    EXPECT_TRUE(pacer.MayShow(kMenu));
}

TEST_F(Pacer, AfterAnAdNoneForTwoMinutesOnAnySlot) {
    pacer.Played(200);
    pacer.Shown(kMenu);
    pacer.Played(119.9);
    EXPECT_FALSE(pacer.MayShow(kMenu));
    for (int i = 0; i < 3; ++i) pacer.Asked(kRestart);
    EXPECT_FALSE(pacer.MayShow(kRestart)) << "the restart's ad counts the same two minutes";
    pacer.Played(0.1);
    EXPECT_TRUE(pacer.MayShow(kMenu));
    EXPECT_TRUE(pacer.MayShow(kRestart));
}

TEST_F(Pacer, ARestartAdAtMostEveryThirdFinalDeath) {
    pacer.Played(200);
    std::string shownAt;
    for (int death = 1; death <= 6; ++death) {
        pacer.Asked(kRestart);
        if (pacer.MayShow(kRestart)) {
            shownAt += std::to_string(death);
            pacer.Shown(kRestart);
            pacer.Played(120);
        }
    }
    EXPECT_EQ(shownAt, "36");
}

TEST_F(Pacer, ADeathInTheQuietStartStillCounts) {
    for (int i = 0; i < 3; ++i) pacer.Asked(kRestart);
    EXPECT_FALSE(pacer.MayShow(kRestart));
    pacer.Played(180);
    EXPECT_TRUE(pacer.MayShow(kRestart));
}

TEST(AdPacerFile, TheQuietStartCountsEveryRun) {
    test::TempFolder folder;
    engine::MemoryLog log;
    {
        game::AdPacer first(game::AdPacing{}, kRestart, folder.path(), log);
        for (int i = 0; i < 150 * 60; ++i) first.Played(1.0 / 60.0);
    }
    game::AdPacer second(game::AdPacing{}, kRestart, folder.path(), log);
    EXPECT_NEAR(second.playedSeconds(), 150.0, game::AdPacer::kWriteEverySeconds);
    EXPECT_FALSE(second.MayShow(kMenu));
    second.Played(game::AdPacer::kWriteEverySeconds + 30.0);
    EXPECT_TRUE(second.MayShow(kMenu));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST(AdPacerFile, AnUnreadableFileIsAWarningAndAFreshStart) {
    test::TempFolder folder;
    std::ofstream(folder / game::AdPacer::kFileName) << R"({"playedSeconds": "lots"})";
    engine::MemoryLog log;
    game::AdPacer pacer(game::AdPacing{}, kRestart, folder.path(), log);
    EXPECT_EQ(pacer.playedSeconds(), 0.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "house ads"));
}

// Through the network: a capped interstitial reports that it has not loaded, and the
// shared rewarded video is never held back.
class PacedNetwork : public testing::Test {
  protected:
    PacedNetwork() : harness(test::GameAssets(), 1.0) {
        harness.Load(game::scenes::kShop, test::GameAssets() / "scenes" / "shop.tmj");
        harness.ads.Pace(game::AdPacing{}, ids.restartInterstitial, std::nullopt);
        harness.ads.Initialize(ids.application);
    }
    std::unique_ptr<game::InterstitialAd> LoadedInterstitial() {
        auto ad = harness.ads.CreateInterstitial(ids.interstitial);
        ad->LoadAd({});
        harness.Seconds(1.1f);
        return ad;
    }

    engine::MemoryLog idsLog;
    game::AdIdentifiers ids =
        game::AdIdentifiers::FromFile(test::GameAssets() / "config" / "ads.json", idsLog);
    test::GameHarness harness;
};

TEST_F(PacedNetwork, ACappedInterstitialReportsNotLoadedAndShowsNothing) {
    auto ad = LoadedInterstitial();
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    harness.Frames(1);
    EXPECT_EQ(harness.Find("HouseAd"), nullptr);
    harness.Seconds(180.0f, 0.1f);
    EXPECT_TRUE(ad->IsLoaded()) << "the quiet start is over";
}

TEST_F(PacedNetwork, RewardedVideosAreNeverCapped) {
    game::RewardedVideo& video = harness.ads.SharedRewardedVideo();
    video.LoadAd({}, ids.rewarded);
    harness.Seconds(1.1f);
    EXPECT_TRUE(video.IsLoaded());
}

}  // namespace
