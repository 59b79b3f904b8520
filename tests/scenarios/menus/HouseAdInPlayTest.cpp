// The house ad a player meets on the way from the main menu to her level: it shows a shop
// entry on her own character, and one she can still buy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/SceneObject.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/CaseName.hpp"

namespace {

namespace keys = game::keys;

struct AdCase {
    const char* name;
    int characterType;
    bool allItemsOwned;
    const char* figure;  // the shown poster's child that must show
    const char* hidden;  // and the one that must not
};

void PrintTo(const AdCase& c, std::ostream* out) {
    *out << c.name;
}

const AdCase kAds[] = {
    {"TheBoySeesHimself", 1, false, "Boy", "Girl"},
    {"TheGirlSeesHerself", 2, false, "Girl", "Boy"},
    {"EveryItemOwnedAdvertisesAPet", 2, true, "", ""},
};

// The poster on show in the ad, or "" when there is no ad or not exactly one poster.
std::string ShownPoster(test::ScenarioGame& game) {
    engine::SceneObject* posters = game.Find("HouseAdPosters");
    if (!posters) return "";
    std::string shown;
    int count = 0;
    for (const auto& poster : posters->children()) {
        if (!poster->activeSelf()) continue;
        shown = poster->name();
        ++count;
    }
    return count == 1 ? shown : "";
}

class HouseAdInPlayTest : public testing::TestWithParam<AdCase> {};

TEST_P(HouseAdInPlayTest, TheAdOnTheWayToTheLevelFitsThePlayer) {
    const AdCase& c = GetParam();
    test::ScenarioGame game(LEAPLING_ASSET_DIR, 1.0);
    game.store().SetInt(keys::kCharacterType, c.characterType);
    for (int n = 1; c.allItemsOwned && n <= keys::kCharacterItemCount; ++n) {
        game.store().SetInt(keys::BuyShop(n), 1);
    }
    game.Start(game::scenes::kMainMenu);
    game.Script(test::ReadText(test::ScenarioFile("menus/house_ad.input")));  // the README's
    game.RunUntil(4.0);  // the ad has been up for 2.5 s
    ASSERT_EQ(game.sceneNumber(), game::scenes::kMainMenu) << "the ad holds the way";

    const std::string poster = ShownPoster(game);
    ASSERT_FALSE(poster.empty()) << "one poster shows";
    if (c.allItemsOwned) {
        EXPECT_EQ(poster.rfind("HouseAdPosterItem", 0), std::string::npos) << poster;
        return;
    }
    ASSERT_NE(game.Find(poster + c.figure), nullptr) << poster;
    EXPECT_TRUE(game.Find(poster + c.figure)->activeInHierarchy()) << poster;
    EXPECT_FALSE(game.Find(poster + c.hidden)->activeInHierarchy()) << poster;
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseAdInPlayTest, testing::ValuesIn(kAds), test::CaseName{});

}  // namespace
