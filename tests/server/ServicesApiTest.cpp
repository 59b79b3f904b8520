// The services API over HTTP against a real PostgreSQL: players, best scores, rankings,
// unlocks, and every way a request can be refused.
#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include "server/TokenHash.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ServicesHarness.hpp"

namespace {

using nlohmann::json;
using test::ServicesHarness;

constexpr const char* kHighestLevel = "2147483643";

std::string PlayerOf(const std::string& token) {
    return token.substr(0, token.find('.'));
}

class ServicesApiTest : public testing::Test {
  protected:
    ServicesHarness server;
};

TEST_F(ServicesApiTest, RegisteringGivesAPlayerAndATokenOfWhichOnlyTheHashIsStored) {
    const test::Reply reply = server.Send("POST", "/v1/players", R"({"name": "Ann"})");
    ASSERT_EQ(reply.status, 201);
    const std::string player = reply.body["player"];
    const std::string token = reply.body["token"];
    EXPECT_EQ(reply.body["name"], "Ann");
    ASSERT_EQ(PlayerOf(token), player);
    const std::string secret = token.substr(player.size() + 1);
    EXPECT_GE(secret.size(), 64u);

    pqxx::connection connection(server.database());
    pqxx::work work(connection);
    const pqxx::row stored =
        work.exec_params1("SELECT token_hash FROM players WHERE id = $1", player);
    EXPECT_NE(stored[0].as<std::string>(), secret);
    EXPECT_EQ(stored[0].as<std::string>(), services::HashToken(secret));
}

TEST_F(ServicesApiTest, APlayerWithoutANameIsGivenOne) {
    const test::Reply reply = server.Send("POST", "/v1/players", "");
    ASSERT_EQ(reply.status, 201);
    EXPECT_TRUE(services::IsGoodName(reply.body["name"]));
}

TEST_F(ServicesApiTest, TheBestScoreIsKeptWithTheDateItWasFirstReached) {
    const std::string token = server.Register();
    const test::Reply first = server.Submit(token, 5);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["best"], 5);
    const test::Reply lower = server.Submit(token, 3);
    EXPECT_EQ(lower.body["best"], 5);
    EXPECT_EQ(lower.body["date"], first.body["date"]);
    EXPECT_EQ(server.Submit(token, 7).body["best"], 7);
    EXPECT_EQ(server.Board(10).body["entries"][0]["score"], 7);
}

TEST_F(ServicesApiTest, TheLeaderboardListsTheTopInOrderAndThePlayersOwnRank) {
    const std::string low = server.Register("Low");
    const std::string high = server.Register("High");
    const std::string middle = server.Register("Middle");
    const std::string tied = server.Register("Tied");
    server.Submit(low, 3);
    server.Submit(high, 9);
    server.Submit(middle, 5);
    server.Submit(tied, 5);

    const test::Reply top = server.Board(3, low);
    ASSERT_EQ(top.status, 200);
    const json& entries = top.body["entries"];
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0],
              (json{{"rank", 1}, {"player", PlayerOf(high)}, {"name", "High"}, {"score", 9}}));
    EXPECT_EQ(entries[1]["name"], "Middle") << "of equal scores, the earlier comes first";
    EXPECT_EQ(entries[1]["rank"], 2);
    EXPECT_EQ(entries[2]["rank"], 2) << "equal scores share a rank";
    EXPECT_EQ(top.body["own"]["rank"], 4);
    EXPECT_EQ(top.body["own"]["score"], 3);

    EXPECT_FALSE(server.Board(3).body.contains("own")) << "no token, no own rank";
    EXPECT_TRUE(server.Board(3, server.Register()).body["own"].is_null())
        << "a player without a score has no rank";
    EXPECT_EQ(server.Send("GET", std::string("/v1/leaderboards/") + ServicesHarness::kLevelBoard)
                  .body["entries"]
                  .size(),
              4u)
        << "ten by default";
}

TEST_F(ServicesApiTest, AnAchievementIsUnlockedOnceAndKeepsItsFirstDate) {
    const std::string token = server.Register();
    const test::Reply first = server.Unlock(token, ServicesHarness::kLevel5);
    ASSERT_EQ(first.status, 201);
    EXPECT_EQ(first.body["first"], true);
    const test::Reply again = server.Unlock(token, ServicesHarness::kLevel5);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["first"], false);
    EXPECT_EQ(again.body["date"], first.body["date"]);

    const test::Reply listed = server.Send("GET", "/v1/players/me/achievements", "", token);
    ASSERT_EQ(listed.status, 200);
    ASSERT_EQ(listed.body["achievements"].size(), 1u);
    EXPECT_EQ(listed.body["achievements"][0]["achievement"], ServicesHarness::kLevel5);
    EXPECT_TRUE(server.Send("GET", "/v1/players/me/achievements", "", server.Register())
                    .body["achievements"]
                    .empty())
        << "unlocks are the player's own";
}

TEST_F(ServicesApiTest, APlayerMayChooseANameTheLeaderboardShows) {
    const std::string token = server.Register();
    server.Submit(token, 4);
    const test::Reply named =
        server.Send("PUT", "/v1/players/me/name", R"({"name": "Zoe K."})", token);
    ASSERT_EQ(named.status, 200);
    EXPECT_EQ(server.Board(1).body["entries"][0]["name"], "Zoe K.");
}

struct Refused {
    const char* name;
    const char* method;
    std::string path;
    std::string body;
    int status;
    const char* field;
};

const std::string kScores =
    std::string("/v1/leaderboards/") + ServicesHarness::kLevelBoard + "/scores";
const std::string kBoard = std::string("/v1/leaderboards/") + ServicesHarness::kLevelBoard;

const Refused kRefusals[] = {
    {"ScoreMissing", "POST", kScores, "{}", 400, "score"},
    {"ScoreAsText", "POST", kScores, R"({"score": "5"})", 400, "score"},
    {"ScoreNotWhole", "POST", kScores, R"({"score": 1.5})", 400, "score"},
    {"ScoreBelowTheFirstLevel", "POST", kScores, R"({"score": 0})", 400, "score"},
    {"ScoreNegative", "POST", kScores, R"({"score": -3})", 400, "score"},
    {"ScoreAboveTheHighestLevel", "POST", kScores,
     std::string(R"({"score": )") + kHighestLevel + "1}", 400, "score"},
    {"ScoreHuge", "POST", kScores, R"({"score": 18446744073709551615})", 400, "score"},
    {"UnknownField", "POST", kScores, R"({"score": 5, "admin": true})", 400, "admin"},
    {"UnknownFieldWithNoName", "POST", kScores, R"({"": 5, "score": 5})", 400, "body"},
    {"UnknownFieldWithOddName", "POST", kScores, R"({"score": 5, "a\nb": 1})", 400, "body"},
    {"BodyNotJson", "POST", kScores, R"({"score": 5)", 400, "body"},
    {"BodyNotAnObject", "POST", kScores, "[5]", 400, "body"},
    {"BodyTooLarge", "POST", kScores, std::string(2000, ' ') + R"({"score": 5})", 413, "body"},
    {"UnknownLeaderboard", "POST", "/v1/leaderboards/CgkIunknownBoard/scores", R"({"score": 5})",
     404, "leaderboardId"},
    {"AchievementUnknown", "POST", "/v1/players/me/achievements",
     R"({"achievement": "CgkIq4mLp9sWEAIQZZ"})", 400, "achievement"},
    {"AchievementNotText", "POST", "/v1/players/me/achievements", R"({"achievement": 5})", 400,
     "achievement"},
    {"NameMissing", "PUT", "/v1/players/me/name", "{}", 400, "name"},
    {"NameEmpty", "PUT", "/v1/players/me/name", R"({"name": ""})", 400, "name"},
    {"NameTooLong", "PUT", "/v1/players/me/name", R"({"name": "abcdefghijklmnopqrstuvwxy"})", 400,
     "name"},
    {"NameWithMarkup", "PUT", "/v1/players/me/name", R"({"name": "<b>x</b>"})", 400, "name"},
    {"NameWithNewline", "PUT", "/v1/players/me/name", R"({"name": "a\nb"})", 400, "name"},
    {"NameNotAscii", "PUT", "/v1/players/me/name", R"({"name": "Zoë"})", 400, "name"},
    {"NameSpacedTwice", "PUT", "/v1/players/me/name", R"({"name": "a  b"})", 400, "name"},
    {"RegisterWithBadName", "POST", "/v1/players", R"({"name": " x"})", 400, "name"},
    {"TopZero", "GET", kBoard + "?top=0", "", 400, "top"},
    {"TopTooMany", "GET", kBoard + "?top=101", "", 400, "top"},
    {"TopNotANumber", "GET", kBoard + "?top=ten", "", 400, "top"},
    {"UnknownBoardRead", "GET", "/v1/leaderboards/CgkIunknownBoard", "", 404, "leaderboardId"},
    {"UnknownPath", "GET", "/v1/everything", "", 404, "path"},
};

class ServicesApiRefusalTest : public testing::TestWithParam<Refused> {
  protected:
    static void SetUpTestSuite() { server = new ServicesHarness(); }
    static void TearDownTestSuite() { delete server; }
    static ServicesHarness* server;
};
ServicesHarness* ServicesApiRefusalTest::server = nullptr;

TEST_P(ServicesApiRefusalTest, IsA4xxWithAJsonErrorNamingTheField) {
    const Refused& refused = GetParam();
    const test::Reply reply =
        server->Send(refused.method, refused.path, refused.body, server->Register());
    EXPECT_EQ(reply.status, refused.status);
    EXPECT_EQ(reply.body.value("field", ""), refused.field) << reply.body.dump();
    EXPECT_TRUE(reply.body.value("error", "").starts_with(refused.field)) << reply.body.dump();
}

INSTANTIATE_TEST_SUITE_P(Requests, ServicesApiRefusalTest, testing::ValuesIn(kRefusals),
                         test::CaseName{});

TEST_F(ServicesApiTest, AWrongOrMissingTokenIsRefusedAndChangesNothing) {
    const std::string token = server.Register();
    const std::string other = server.Register();
    const std::string secret = token.substr(token.find('.') + 1);
    std::string tampered = token;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    for (const std::string& wrong : {std::string(), tampered, PlayerOf(other) + "." + secret,
                                     secret, PlayerOf(token), std::string("nobody.") + secret}) {
        const test::Reply reply = server.Submit(wrong, 9);
        EXPECT_EQ(reply.status, 401) << wrong;
        EXPECT_EQ(reply.body["field"], "token");
        EXPECT_EQ(server.Unlock(wrong, ServicesHarness::kLevel5).status, 401);
    }
    EXPECT_TRUE(server.Board(10).body["entries"].empty());
    EXPECT_EQ(server.Board(10, tampered).status, 401);
}

TEST(ServicesRateLimit, AnAddressThatAsksTooOftenIsToldToWait) {
    ServicesHarness server({0.01, 5, 1000, 1000});
    for (int i = 0; i < 5; ++i) ASSERT_EQ(server.Board(1).status, 200) << i;
    const test::Reply refused = server.Board(1);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body["field"], "address");
}

TEST(ServicesRateLimit, APlayerThatAsksTooOftenIsToldToWaitAndOthersAreNot) {
    ServicesHarness server({1000, 1000, 0.01, 3});
    const std::string busy = server.Register();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(server.Submit(busy, 5).status, 200) << i;
    const test::Reply refused = server.Submit(busy, 6);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body["field"], "player");
    EXPECT_EQ(server.Submit(server.Register(), 6).status, 200);
    EXPECT_EQ(server.Board(1).body["entries"][0]["score"], 6) << "the refused score is not kept";
}

}  // namespace
