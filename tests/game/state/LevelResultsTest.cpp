// A level's saved results: read back as they were written, merged so that a worse run never
// lowers a best, and a value that is not a whole number in its range read as no result
// with a warning naming its key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"
#include "game/state/LevelResults.hpp"

namespace game {
namespace {

class LevelResultsTest : public ::testing::Test {
  protected:
    void StoreResult(int level, int stars, int milliseconds, int diamonds, int secrets) {
        store.SetInt(keys::LevelStars(level), stars);
        store.SetInt(keys::LevelBestTime(level), milliseconds);
        store.SetInt(keys::LevelDiamonds(level), diamonds);
        store.SetInt(keys::LevelSecrets(level), secrets);
    }
    LevelResult Run(int stars, int milliseconds, int diamonds, int secrets) {
        return {stars, milliseconds, diamonds, secrets};
    }

    engine::MemoryLog log;
    engine::PreferenceStore store{log};
};

TEST_F(LevelResultsTest, ALevelWithoutStarsHasNoResultAndNoWarning) {
    EXPECT_FALSE(LevelResults::Read(store, 3, log));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LevelResultsTest, AFirstRunIsStoredAsItWas) {
    const RecordedResult recorded = LevelResults::Record(store, 3, Run(2, 41250, 2, 1), log);
    EXPECT_FALSE(recorded.newBestTime) << "nothing was beaten";
    const auto read = LevelResults::Read(store, 3, log);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->stars, 2);
    EXPECT_EQ(read->milliseconds, 41250);
    EXPECT_EQ(read->diamonds, 2);
    EXPECT_EQ(read->secrets, 1);
    EXPECT_FALSE(LevelResults::Read(store, 4, log)) << "only its own level";
}

TEST_F(LevelResultsTest, EachBestIsKeptOnItsOwn) {
    StoreResult(5, 3, 50000, 1, 2);
    // Faster, but fewer stars and finds; then slower with more diamonds.
    EXPECT_TRUE(LevelResults::Record(store, 5, Run(1, 40000, 0, 0), log).newBestTime);
    EXPECT_FALSE(LevelResults::Record(store, 5, Run(2, 60000, 3, 1), log).newBestTime);
    const auto read = LevelResults::Read(store, 5, log);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->stars, 3);
    EXPECT_EQ(read->milliseconds, 40000);
    EXPECT_EQ(read->diamonds, 3);
    EXPECT_EQ(read->secrets, 2);
}

TEST_F(LevelResultsTest, StarsWithoutTheirTimeAreNoResult) {
    store.SetInt(keys::LevelStars(8), 2);
    EXPECT_FALSE(LevelResults::Read(store, 8, log));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LevelBestTime8"));
}

struct BadValue {
    const char* name;
    std::string (*key)(int level);
    std::function<void(engine::PreferenceStore&, const std::string&)> write;
};

class LevelResultsBadValue : public LevelResultsTest,
                             public ::testing::WithParamInterface<BadValue> {};

TEST_P(LevelResultsBadValue, ReadsAsNoResultWithAWarningNamingTheKey) {
    StoreResult(7, 2, 30000, 1, 0);
    const std::string key = GetParam().key(7);
    GetParam().write(store, key);
    EXPECT_FALSE(LevelResults::Read(store, 7, log));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the store's " + key + " "));
    // The next finish writes a sound result over it.
    LevelResults::Record(store, 7, Run(1, 35000, 0, 0), log);
    const auto read = LevelResults::Read(store, 7, log);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->milliseconds, 35000);
}

auto Int(int value) {
    return [value](engine::PreferenceStore& store, const std::string& key) {
        store.SetInt(key, value);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelResultsBadValue,
    ::testing::Values(
        BadValue{"NoStars", keys::LevelStars, Int(0)},
        BadValue{"FourStars", keys::LevelStars, Int(4)},
        BadValue{"StarsAsText", keys::LevelStars,
                 [](engine::PreferenceStore& s, const std::string& k) { s.SetString(k, "3"); }},
        BadValue{"ZeroTime", keys::LevelBestTime, Int(0)},
        BadValue{"NegativeTime", keys::LevelBestTime, Int(-40)},
        BadValue{"TimeOverADay", keys::LevelBestTime, Int(LevelResult::kMaxMilliseconds + 1)},
        BadValue{"TimeAsFloat", keys::LevelBestTime,
                 [](engine::PreferenceStore& s, const std::string& k) { s.SetFloat(k, 41.5f); }},
        BadValue{"NegativeDiamonds", keys::LevelDiamonds, Int(-1)},
        BadValue{"TooManySecrets", keys::LevelSecrets, Int(LevelResult::kMaxFound + 1)},
        BadValue{"SecretsAsText", keys::LevelSecrets,
                 [](engine::PreferenceStore& s, const std::string& k) { s.SetString(k, ""); }}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

TEST(LevelStars, OneForTheFlagOneForEveryDiamondOneForNoHeartLost) {
    EXPECT_EQ(StarsFor(true, true), 3);
    EXPECT_EQ(StarsFor(false, true), 2);
    EXPECT_EQ(StarsFor(true, false), 2);
    EXPECT_EQ(StarsFor(false, false), 1);
}

TEST(LevelTimeText, SecondsWithHundredthsThenMinutes) {
    const std::pair<int, const char*> cases[] = {
        {0, "0.00 s"},      {41259, "41.25 s"},  {59990, "59.99 s"},
        {60000, "1:00.00"}, {135500, "2:15.50"}, {3599990, "59:59.99"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(TimeText(milliseconds), text) << milliseconds;
    }
}

}  // namespace
}  // namespace game
