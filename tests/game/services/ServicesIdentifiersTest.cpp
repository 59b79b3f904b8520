// The game-services configuration file: every achievement and the level leaderboard have a
// well-formed identifier; a missing or malformed one is a warning naming the file and the
// key and stays empty, so the package ignores it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/MemoryLog.hpp"
#include "game/platform/ServicesIdentifierForm.hpp"
#include "game/platform/ServicesIdentifiers.hpp"
#include "game/state/Achievements.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

constexpr const char* kFileName = "leapling-services-under-test.json";

// Builds a complete, valid configuration from the game's own achievement list, so an added
// achievement is covered without a change here. The running number gives each achievement its own
// identifier: the first ends in 1, the second in 2. A bad case then spoils one key of this object,
// so one warning is all the reader may give.
nlohmann::json Good() {
    nlohmann::json config = {{"leaderboards", {{"Level", "CgkI11111111EAIQCA"}}}};
    int n = 1;
    for (const game::Achievement& achievement : game::Achievements()) {
        config["achievements"][achievement.name] = "CgkI11111111EAIQA" + std::to_string(n++);
    }
    return config;
}

TEST(ServicesIdentifiers, TheGamesOwnFileHasAWellFormedIdentifierForEach) {
    engine::MemoryLog log;
    const auto ids =
        game::ServicesIdentifiers::FromFile(test::GameAssets() / "config" / "services.json", log);
    EXPECT_TRUE(log.lines.empty());
    for (const game::Achievement& achievement : game::Achievements()) {
        EXPECT_TRUE(game::IsServicesId(ids.AchievementId(achievement.name))) << achievement.name;
    }
    EXPECT_TRUE(game::IsServicesId(ids.levelLeaderboard));
    EXPECT_EQ(ids.url, "") << "the game as shipped stays on the device unless told otherwise";
}

// The online server refuses scores outside this range; a level the game can reach must
// never be one of them.
TEST(ServicesIdentifiers, TheServersScoreRangeIsTheLevelsRange) {
    std::ifstream in(test::GameAssets() / "config" / "services.json");
    const auto range = nlohmann::json::parse(in)["scoreRanges"]["Level"];
    EXPECT_EQ(range["lowest"], 1);
    EXPECT_EQ(range["highest"], game::scenes::kHighestLevel);
}

TEST(ServicesIdentifiers, TheServerAddressMustBeAnHttpAddressOfAServer) {
    for (const char* url : {"https://services.leapling.example", "http://127.0.0.1:8790"}) {
        test::TempFolder folder;
        nlohmann::json config = Good();
        config["url"] = url;
        folder.Write(kFileName, config.dump());
        engine::MemoryLog log;
        EXPECT_EQ(game::ServicesIdentifiers::FromFile(folder / kFileName, log).url, url);
        EXPECT_TRUE(log.lines.empty());
    }
    for (const char* url : {"\"javascript:alert(1)\"", "\"http://a/b?c\"", "5"}) {
        test::TempFolder folder;
        nlohmann::json config = Good();
        config["url"] = nlohmann::json::parse(url);
        folder.Write(kFileName, config.dump());
        engine::MemoryLog log;
        EXPECT_EQ(game::ServicesIdentifiers::FromFile(folder / kFileName, log).url, "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"url\" is")) << url;
    }
}

// One fault in an otherwise good file. Section and key joined by a dot, such as
// "achievements.Morph", are what the warning must contain. The value goes through the JSON parser,
// so a text carries its own inner quotes, while a bare 12 becomes a number.
struct BadCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;  // JSON, or "<missing>"
};

class ServicesIdentifiersBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(ServicesIdentifiersBadTest, WarnsNamingFileAndKeyAndLeavesItEmpty) {
    const BadCase& c = GetParam();
    nlohmann::json config = Good();
    // The conversion to std::string compares the characters; two plain char pointers would compare
    // addresses.
    if (std::string(c.value) == "<missing>") {
        config[c.section].erase(c.key);
    } else {
        config[c.section][c.key] = nlohmann::json::parse(c.value);
    }
    test::TempFolder folder;
    folder.Write(kFileName, config.dump());
    engine::MemoryLog log;
    const auto ids = game::ServicesIdentifiers::FromFile(folder / kFileName, log);
    // Has to be an ASSERT: the checks below read the first log line, which does not exist when the
    // log is empty.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find(kFileName), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(std::string(c.section) + "." + c.key), std::string::npos)
        << log.lines[0].text;
    const std::string kept =
        std::string(c.section) == "leaderboards" ? ids.levelLeaderboard : ids.AchievementId(c.key);
    EXPECT_EQ(kept, "");
    // Both sides flip together. In the "TooShort" case Level10 is the spoiled key and must be
    // empty; in the others, such as "NotAText" on Morph, Level10 must still hold its identifier.
    EXPECT_EQ(ids.AchievementId("Level10").empty(), std::string(c.key) == "Level10")
        << "the others are kept";
}

const BadCase kBadCases[] = {
    {"MissingAchievement", "achievements", "Level5", "<missing>"},
    {"NotAText", "achievements", "Morph", "12"},
    {"WrongPrefix", "achievements", "Helper", "\"ca-app-pub-1/2\""},
    {"TooShort", "achievements", "Level10", "\"CgkI1234\""},
    {"OddCharacters", "achievements", "Powerup", "\"CgkI1234 5678\""},
    {"MissingLeaderboard", "leaderboards", "Level", "<missing>"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ServicesIdentifiersBadTest, testing::ValuesIn(kBadCases),
                         test::CaseName{});

TEST(ServicesIdentifiers, AFileThatIsNotAnObjectOfIdentifiersReportsNothing) {
    test::TempFolder folder;
    folder.Write(kFileName, "[1, 2");
    engine::MemoryLog log;
    const auto ids = game::ServicesIdentifiers::FromFile(folder / kFileName, log);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not valid JSON"));
    EXPECT_EQ(ids.AchievementId("Level5"), "");
    engine::MemoryLog missingLog;
    game::ServicesIdentifiers::FromFile(folder / "none.json", missingLog);
    EXPECT_TRUE(missingLog.Contains(engine::LogLevel::Warning, "cannot be opened"));
}

}  // namespace
