// Every level from 1 to 60 played to its flag, headless: the authored levels by their
// checked-in timed routes, the levels made from their number by the route the generator
// made with them. Each run must load the next level and store it as "PlayerLevel".
#include <gtest/gtest.h>

#include <string>

#include "app/RouteRunner.hpp"
#include "game/levels/EndlessLevel.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

constexpr int kLastCheckedLevel = 60;
constexpr double kLongestLevelSeconds = 240.0;

std::string RouteFile(int level) {
    return level == 1 ? "level1_playthrough.input"
                      : "routes/level_" + std::to_string(level) + ".input";
}

class LevelRoute : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        game.store().SetInt(game::keys::kPlayerLevel, level());
        game.Start(game::scenes::LevelScene(level()));
    }
    int level() const { return GetParam(); }
    bool NextLevelLoaded() { return game.sceneNumber() == game::scenes::LevelScene(level() + 1); }
    void ExpectTheNextLevel() {
        EXPECT_TRUE(NextLevelLoaded()) << "level " << level() << " ended in scene "
                                       << game.sceneNumber() << " after " << game.time() << " s";
        EXPECT_EQ(game.store().GetInt(game::keys::kPlayerLevel), level() + 1);
    }

    ScenarioGame game;
};

TEST_P(LevelRoute, ReachesTheFlag) {
    if (level() < game::EndlessLevel::kFirstLevel) {
        game.Script(test::ReadText(test::ScenarioFile(RouteFile(level()))));
        game.RunUntil([this] { return NextLevelLoaded(); }, kLongestLevelSeconds);
    } else {
        auto& session = game.session();
        app::RouteRunner runner(
            game.headless(), {},
            session.catalog().RouteFor(game::scenes::LevelScene(level()), session.assets()));
        while (!NextLevelLoaded() && game.time() < kLongestLevelSeconds) {
            runner.Frame(ScenarioGame::kFrame);
        }
    }
    ExpectTheNextLevel();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRoute, ::testing::Range(1, kLastCheckedLevel + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
