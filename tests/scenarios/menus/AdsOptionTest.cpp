// The program's --ads option, end to end: with a character chosen, the game button tapped
// 1.5 s into the main menu shows a house ad only when one has loaded by then — and, paced
// as the game runs by default, only once the player's first minutes of play are over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CaseName.hpp"
#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

struct AdsCase {
    const char* name;
    const char* option;  // "" for the default
    bool adShown;
    double playedBefore = 0;  // seconds of play the house network counted in earlier runs
};

void PrintTo(const AdsCase& c, std::ostream* out) {
    *out << c.name;
}

// The state the program dumps at the end of its run.
nlohmann::json RunMenu(const AdsCase& c, const fs::path& folder) {
    fs::create_directories(folder / "store");
    if (c.playedBefore > 0) {
        std::ofstream(folder / "store" / "house_ads.json")
            << nlohmann::json{{"playedSeconds", c.playedBefore}}.dump();
    }
    std::ofstream(folder / "store" / "store.json")
        << R"({"format":"leapling-store","version":1,"keys":{"CharacterType":{"kind":"int","value":1}}})";
    std::ofstream(folder / "input.txt") << "1.5 tap GameButton\n";
    const test::ProgramRun run = test::RunGame(
        "--headless --scene 0 --seconds 3 --store '" + (folder / "store").string() + "' --input '" +
            (folder / "input.txt").string() + "' --dump-state " + c.option,
        /*mergeStderr=*/false);
    return nlohmann::json::parse(run.output, nullptr, false);
}

class AdsOptionTest : public testing::TestWithParam<AdsCase> {};

TEST_P(AdsOptionTest, DecidesWhetherTheGameButtonShowsAnAd) {
    const AdsCase& c = GetParam();
    test::TempFolder folder;
    const nlohmann::json state = RunMenu(c, folder.path());
    ASSERT_TRUE(state.is_object()) << "the program printed no state";
    bool adOnScreen = false;
    for (const auto& object : state["objects"]) adOnScreen |= object["name"] == "HouseAd";
    EXPECT_EQ(adOnScreen, c.adShown);
    // The ad way waits for the ad in the menu; the plain way has reached level 1.
    EXPECT_EQ(state["scene"], c.adShown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsOptionTest,
    testing::Values(AdsCase{"DefaultInTheQuietStart", "", false},
                    AdsCase{"PacedInTheQuietStart", "--ads paced", false},
                    AdsCase{"DefaultAfterThreeMinutesOfEarlierRuns", "", true, 180.0},
                    AdsCase{"Fill", "--ads fill", true}, AdsCase{"None", "--ads none", false},
                    AdsCase{"ShortDelay", "--ads delay=0.5", true},
                    AdsCase{"DelayPastTheTap", "--ads delay=2", false}),
    test::CaseName{});

}  // namespace
