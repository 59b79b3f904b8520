// Our scene files are ordinary Tiled maps: Debian's Tiled opens every one of them, and
// the maps it saves again load and play exactly as ours do. Runs where Tiled is installed
// (the test set-up installs it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/player/CharacterController.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using test::ScenarioGame;

bool TiledInstalled() {
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

// Has Tiled load a map and save it again in its place; false when it could not.
bool ResaveWithTiled(const fs::path& map) {
    const fs::path saved = map.string() + ".resaved.tmj";
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                                map.string() + "' '" + saved.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !fs::exists(saved)) return false;
    fs::rename(saved, map);
    return true;
}

class TiledRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TiledInstalled()) GTEST_SKIP() << "Tiled is not installed";
        fs::copy(fs::path(LEAPLING_ASSET_DIR), copy_.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(copy_ / "scenes")) {
            ASSERT_TRUE(ResaveWithTiled(entry.path())) << "Tiled could not open " << entry.path();
        }
    }
    test::TempFolder copy_;
};

TEST_F(TiledRoundTrip, EverySceneSavedByTiledLoads) {
    const int scenes[] = {game::scenes::kMainMenu,
                          1,
                          game::scenes::kShop,
                          game::scenes::kSettings,
                          game::scenes::kCharacterChoice,
                          game::scenes::kRewards};
    for (int scene : scenes) {
        ScenarioGame game(copy_.path());
        game.Start(scene);
        EXPECT_EQ(game.sceneNumber(), scene);
    }
}

// The route from start to flag ends the same on both copies of level 1.
TEST_F(TiledRoundTrip, Level1SavedByTiledPlaysTheSame) {
    const std::string route = test::Level1Route();
    auto play = [&route](const fs::path& assets) {
        ScenarioGame game(assets);
        game.Start(1);
        game.Script(route);
        game.RunUntil(45.0);
        nlohmann::json dump = game.session().StateDump();
        return nlohmann::json{{"scene", dump["scene"]},
                              {"store", dump["store"]},
                              {"sharedState", dump["sharedState"]}};
    };
    const nlohmann::json ours = play(fs::path(LEAPLING_ASSET_DIR));
    EXPECT_EQ(ours["scene"], 2);
    EXPECT_EQ(play(copy_.path()), ours);
}

}  // namespace
