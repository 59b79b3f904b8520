// The ad configuration file: good identifiers are taken; a missing or malformed one is a
// warning naming the file and the key and stays empty, so no ad of its kind loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/MemoryLog.hpp"
#include "game/ads/InterstitialSlot.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

const char* const kGood =
    R"({"application": "ca-app-pub-1111~2222", "interstitial": "ca-app-pub-1111/3333",
                              "restartInterstitial": "ca-app-pub-1111/6666",
                              "banner": "ca-app-pub-1111/4444", "rewarded": "ca-app-pub-1111/5555"})";

// A name of its own, so that a warning naming the file cannot name it by chance.
class ConfigFile {
  public:
    // The text is on disk as soon as the object exists. Keep the object alive while path() is in
    // use, since it owns the folder.
    explicit ConfigFile(const std::string& text) { folder_.Write(kName, text); }
    fs::path path() const { return folder_ / kName; }

  private:
    static constexpr const char* kName = "leapling-ads-under-test.json";
    test::TempFolder folder_;
};

TEST(AdIdentifiers, TakesWellFormedIdentifiersQuietly) {
    ConfigFile file(kGood);
    engine::MemoryLog log;
    const auto ids = game::AdIdentifiers::FromFile(file.path(), log);
    EXPECT_EQ(ids.application, "ca-app-pub-1111~2222");
    EXPECT_EQ(ids.interstitial, "ca-app-pub-1111/3333");
    EXPECT_EQ(ids.restartInterstitial, "ca-app-pub-1111/6666");
    EXPECT_EQ(ids.banner, "ca-app-pub-1111/4444");
    EXPECT_EQ(ids.rewarded, "ca-app-pub-1111/5555");
    EXPECT_TRUE(log.lines.empty());
}

TEST(AdIdentifiers, TheGamesOwnFileIsWellFormed) {
    engine::MemoryLog log;
    const auto ids = game::AdIdentifiers::FromFile(test::GameAssets() / "config" / "ads.json", log);
    // The quiet log covers all the keys FromFile warns about; the two checks below then make sure
    // that these identifiers really hold text.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(ids.application.empty());
    EXPECT_FALSE(ids.interstitial.empty());
}

struct BadCase {
    const char* name;
    std::string text;
    // The empty string is found in every text, so for whole-file cases the check on the key passes
    // by itself and only the file name is tested.
    const char* key;  // the key the warning names, or "" for the whole file
    // Pointer to the member that must end up empty, which lets one test body check a different
    // identifier in each case.
    std::string game::AdIdentifiers::*emptied;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

// Returns kGood with one key replaced or removed. The value is JSON text, not a plain string: 42
// becomes a number, while a string has to bring its own quotes. The marker "<missing>" is not
// valid JSON, so it cannot clash with a real value.
std::string With(const std::string& key, const std::string& value) {
    auto config = nlohmann::json::parse(kGood);
    if (value == "<missing>") {
        config.erase(key);
    } else {
        config[key] = nlohmann::json::parse(value);
    }
    return config.dump();
}

class AdIdentifiersBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(AdIdentifiersBadTest, WarnsNamingFileAndKey) {
    const BadCase& c = GetParam();
    ConfigFile file(c.text);
    engine::MemoryLog log;
    const auto ids = game::AdIdentifiers::FromFile(file.path(), log);
    // Exactly one line: the broken key is reported once and the three good ones stay quiet. It is
    // fatal because lines[0] is read next.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines[0].text.find(file.path().filename().string()), std::string::npos)
        << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(c.key), std::string::npos) << log.lines[0].text;
    // Reads the member chosen by the case. The identifiers that were left intact are not checked
    // here.
    EXPECT_TRUE((ids.*c.emptied).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdIdentifiersBadTest,
    testing::Values(
        BadCase{"ApplicationWithSlash", With("application", R"("ca-app-pub-1111/2222")"),
                "\"application\"", &game::AdIdentifiers::application},
        BadCase{"InterstitialWithTilde", With("interstitial", R"("ca-app-pub-1111~3333")"),
                "\"interstitial\"", &game::AdIdentifiers::interstitial},
        BadCase{"InterstitialWithoutPrefix", With("interstitial", R"("1111/3333")"),
                "\"interstitial\"", &game::AdIdentifiers::interstitial},
        BadCase{"RestartInterstitialWithTilde",
                With("restartInterstitial", R"("ca-app-pub-1111~6666")"), "\"restartInterstitial\"",
                &game::AdIdentifiers::restartInterstitial},
        BadCase{"BannerNotText", With("banner", "42"), "\"banner\"", &game::AdIdentifiers::banner},
        BadCase{"RewardedMissing", With("rewarded", "<missing>"), "\"rewarded\"",
                &game::AdIdentifiers::rewarded},
        BadCase{"NotJson", "{application: oops", "", &game::AdIdentifiers::application},
        BadCase{"NotAnObject", "[1, 2]", "", &game::AdIdentifiers::interstitial}),
    test::CaseName{});

// A bad identifier is quoted in the warning, escaped and cut short.
TEST(AdIdentifiers, ABadIdentifierIsQuotedEscapedAndShort) {
    // The doubled backslash leaves an escape for the JSON parser, which turns it into the control
    // character 1. The identifier is then that character followed by 100000 times x.
    ConfigFile file(With("banner", "\"\\u0001" + std::string(100000, 'x') + "\""));
    engine::MemoryLog log;
    game::AdIdentifiers::FromFile(file.path(), log);
    ASSERT_EQ(log.lines.size(), 1u);
    // The control character must appear as the four visible characters \x01, with the x's
    // following directly.
    EXPECT_NE(log.lines[0].text.find("is '\\x01xxx"), std::string::npos) << log.lines[0].text;
    // Far below the identifier's 100001 characters, so the quote must have been cut.
    EXPECT_LT(log.lines[0].text.size(), 400u);
}

TEST(AdIdentifiers, AMissingFileIsAWarning) {
    engine::MemoryLog log;
    const auto ids =
        game::AdIdentifiers::FromFile(fs::temp_directory_path() / "leapling-no-such.json", log);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "leapling-no-such.json"));
    EXPECT_TRUE(ids.application.empty());
}

// End to end: a malformed identifier means no ad on the way, even with ads filling.
TEST(AdIdentifiers, AMalformedIdentifierMeansThePlainWay) {
    test::MenuHarness h(0.0);
    ConfigFile file(With("interstitial", R"("ca-app-pub-1111-3333")"));
    h.gameContext.adIds = game::AdIdentifiers::FromFile(file.path(), h.log);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "\"interstitial\""));
    h.store.SetInt(game::keys::kCharacterType, 1);
    ASSERT_TRUE(h.Open(game::scenes::kMainMenu));
    h.Seconds(1.0f);
    h.Tap("GameButton");
    EXPECT_TRUE(h.Button("GameButton")->interactable());
    h.Seconds(1.1f);
    EXPECT_EQ(h.sceneNumber(), game::scenes::LevelScene(1));
}

}  // namespace
