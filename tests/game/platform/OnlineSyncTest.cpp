// The local package carrying its records to the online server through a transport the test
// answers by hand: the order of the requests, what is kept as acknowledged across a restart,
// the retries and their backoff, refusals, a forgotten player, and the leaderboard read only
// while it is looked at. The frame never waits: a request stays open until the test answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using game::LocalGameServices;
using game::OnlineSync;
using nlohmann::json;

constexpr std::int64_t kStart = 639'028'656'000'000'000;
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kUrl = "http://127.0.0.1:8790";
constexpr const char* kBoard = "CgkIq4mLp9sWEAIQCA";
constexpr const char* kLevel5 = "CgkIq4mLp9sWEAIQAQ";
constexpr const char* kHelper = "CgkIq4mLp9sWEAIQBw";

// Requests wait until the test answers them; answers reach the package at its next frame.
class HandTransport : public game::ServicesTransport {
  public:
    struct Open {
        game::ServicesRequest request;
        Done done;
    };
    void Send(game::ServicesRequest request, Done done) override {
        open->push_back({std::move(request), std::move(done)});
    }
    void Deliver() override {
        for (auto& [reply, done] : *answered) done(reply);
        answered->clear();
    }
    std::shared_ptr<std::deque<Open>> open = std::make_shared<std::deque<Open>>();
    std::shared_ptr<std::vector<std::pair<game::ServicesReply, Done>>> answered =
        std::make_shared<std::vector<std::pair<game::ServicesReply, Done>>>();
};

class OnlineSyncTest : public testing::Test {
  protected:
    void SetUp() override { Open(); }
    void Open(const std::string& url = kUrl) {
        package.reset();
        package = std::make_unique<LocalGameServices>(folder.path(), clock, log);
        auto transport = std::make_unique<HandTransport>();
        open = transport->open;
        answered = transport->answered;
        package->GoOnline(url, std::move(transport));
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            package->BeginFrame(kFrame);
    }
    // The request now open, as "METHOD path body".
    std::string Pending() const {
        if (open->empty()) return "<none>";
        const auto& request = open->front().request;
        return request.method + " " + request.path +
               (request.body.empty() ? "" : " " + request.body);
    }
    void Answer(int status, const json& body = json::object()) {
        ASSERT_FALSE(open->empty());
        answered->emplace_back(game::ServicesReply{status, body.dump()}, open->front().done);
        open->pop_front();
        package->BeginFrame(kFrame);
    }
    void Register() {
        package->BeginFrame(kFrame);
        ASSERT_EQ(Pending(), "POST /v1/players {}");
        Answer(201, {{"player", "p1"}, {"token", "p1.secret"}});
    }
    json File() const { return folder.ReadJson(LocalGameServices::kFileName); }

    test::TempFolder folder;
    engine::ManualWallClock clock{kStart};
    engine::MemoryLog log;
    std::unique_ptr<LocalGameServices> package;
    std::shared_ptr<std::deque<HandTransport::Open>> open;
    std::shared_ptr<std::vector<std::pair<game::ServicesReply, HandTransport::Done>>> answered;
};

TEST_F(OnlineSyncTest, RegistersThenSendsEachUnlockAndTheBestScoreOnce) {
    package->UnlockAchievement(kLevel5);
    package->SubmitScore(kBoard, 5);
    Register();
    EXPECT_EQ(open->front().request.token, "p1.secret");
    EXPECT_EQ(Pending(), std::string("POST /v1/players/me/achievements {\"achievement\":\"") +
                             kLevel5 + "\"}");
    Answer(201);
    EXPECT_EQ(Pending(), std::string("POST /v1/leaderboards/") + kBoard + "/scores {\"score\":5}");
    Answer(200);
    Frames(30.0);
    EXPECT_EQ(Pending(), "<none>") << "nothing more to send, and nobody looks at a leaderboard";
    EXPECT_TRUE(package->AllSent());

    package->SubmitScore(kBoard, 4);
    package->UnlockAchievement(kLevel5);
    Frames(1.0);
    EXPECT_EQ(Pending(), "<none>") << "a lower score and a repeated unlock are not sent";
    package->SubmitScore(kBoard, 6);
    package->BeginFrame(kFrame);
    EXPECT_EQ(Pending(), std::string("POST /v1/leaderboards/") + kBoard + "/scores {\"score\":6}");
}

TEST_F(OnlineSyncTest, WhatTheServerAcknowledgedIsKeptAcrossARestartAndNothingElse) {
    package->UnlockAchievement(kLevel5);
    package->UnlockAchievement(kHelper);
    Register();
    Answer(201);  // the first unlock
    EXPECT_EQ(File()["online"]["token"], "p1.secret");
    EXPECT_EQ(File()["online"]["sentUnlocks"], json::array({kLevel5}));
    Open();  // the game ends with the second unlock unsent
    package->BeginFrame(kFrame);
    EXPECT_EQ(Pending(),
              std::string("POST /v1/players/me/achievements {\"achievement\":\"") + kHelper + "\"}")
        << "only the unacknowledged one goes again, without a new registration";
}

TEST_F(OnlineSyncTest, NoAnswerIsTriedAgainLaterAndLaterAndNothingIsLost) {
    package->UnlockAchievement(kLevel5);
    package->BeginFrame(kFrame);
    Answer(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be reached"));
    for (double wait : {1.0, 2.0, 4.0, 8.0}) {
        Frames(wait - 0.1);
        EXPECT_EQ(Pending(), "<none>") << "waits " << wait << " s";
        Frames(0.2);
        ASSERT_EQ(Pending(), "POST /v1/players {}") << "after " << wait << " s";
        Answer(wait < 4.0 ? 503 : 0);
    }
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const auto& line) {
                                return line.text.find("cannot be reached") != std::string::npos;
                            }),
              1)
        << "said once";
    Frames(16.1);
    Answer(201, {{"token", "p1.secret"}});
    EXPECT_EQ(Pending(), std::string("POST /v1/players/me/achievements {\"achievement\":\"") +
                             kLevel5 + "\"}");
    EXPECT_TRUE(File()["achievements"].contains(kLevel5)) << "recorded here first";
}

TEST_F(OnlineSyncTest, ARefusedRecordStaysOnTheDeviceAndTheRestGoOn) {
    package->UnlockAchievement(kLevel5);
    package->SubmitScore(kBoard, 5);
    Register();
    Answer(400,
           {{"error", "achievement is not an achievement of this game"}, {"field", "achievement"}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refuses"));
    EXPECT_EQ(Pending(), std::string("POST /v1/leaderboards/") + kBoard + "/scores {\"score\":5}");
    Answer(200);
    Frames(120.0);
    EXPECT_EQ(Pending(), "<none>") << "not asked again in this run";
    EXPECT_TRUE(File()["achievements"].contains(kLevel5));
}

TEST_F(OnlineSyncTest, APlayerTheServerForgotRegistersAgainAndResendsEverything) {
    package->UnlockAchievement(kLevel5);
    Register();
    Answer(201);
    package->UnlockAchievement(kHelper);
    package->BeginFrame(kFrame);
    Answer(401, {{"field", "token"}});
    package->BeginFrame(kFrame);
    EXPECT_EQ(Pending(), "POST /v1/players {}");
    Answer(201, {{"token", "p2.secret"}});
    EXPECT_EQ(open->front().request.token, "p2.secret");
    Answer(201);
    Answer(201);
    EXPECT_TRUE(package->AllSent());
    EXPECT_EQ(File()["online"]["sentUnlocks"].size(), 2u);
}

TEST_F(OnlineSyncTest, AnotherServerStartsAfresh) {
    package->UnlockAchievement(kLevel5);
    Register();
    Answer(201);
    Open("http://services.example.org");
    package->BeginFrame(kFrame);
    EXPECT_EQ(Pending(), "POST /v1/players {}");
}

TEST_F(OnlineSyncTest, TheLeaderboardIsReadWhileLookedAtAndIsOfflineWhenItCannotBe) {
    Register();
    EXPECT_FALSE(package->OnlineLeaderboard(kBoard).online);
    package->BeginFrame(kFrame);
    ASSERT_EQ(Pending(), std::string("GET /v1/leaderboards/") + kBoard + "?top=10");
    Answer(200, {{"entries", {{{"rank", 1}, {"player", "p9"}, {"name", "Ann"}, {"score", 9}}}},
                 {"own", {{"rank", 4}, {"player", "p1"}, {"name", "Me"}, {"score", 3}}}});
    const game::LeaderboardView view = package->OnlineLeaderboard(kBoard);
    ASSERT_TRUE(view.online);
    ASSERT_EQ(view.top.size(), 1u);
    EXPECT_EQ(view.top[0].name, "Ann");
    ASSERT_TRUE(view.own);
    EXPECT_EQ(view.own->rank, 4);

    Frames(OnlineSync::kRankingSeconds + 0.1);
    EXPECT_EQ(Pending(), "<none>") << "nobody looked meanwhile";
    package->OnlineLeaderboard(kBoard);
    package->BeginFrame(kFrame);
    ASSERT_NE(Pending(), "<none>");
    Answer(0);
    EXPECT_FALSE(package->OnlineLeaderboard(kBoard).online);
}

TEST(OfflinePackage, HasNoOnlineLeaderboard) {
    engine::ManualWallClock clock{kStart};
    engine::MemoryLog log;
    LocalGameServices package(std::nullopt, clock, log);
    EXPECT_FALSE(package.OnlineLeaderboard(kBoard).online);
    package.UnlockAchievement(kLevel5);
    EXPECT_TRUE(package.AllSent()) << "there is nowhere to send to";
}

}  // namespace
