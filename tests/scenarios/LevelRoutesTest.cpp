// Every level from 1 to 60 played to its flag, headless: the authored levels by their
// checked-in timed routes, the levels made from their number by the route the generator
// made with them. Each run must load the next level and store it as "PlayerLevel". The
// levels made from their number also keep the windows measured for their marks
// (leapling_route --windows): measured for the marks as they stand, none under 0.3 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

// Each jump's mark and window, as a windows file notes them.
struct Noted {
    std::vector<float> marks;
    std::vector<double> windows;
};

Noted NotedIn(const std::string& text) {
    Noted noted;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("# mark x ");
        float mark = 0.0f;
        double window = 0.0;
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at, "# mark x %f, window %lf", &mark, &window) == 2) {
            noted.marks.push_back(mark);
            noted.windows.push_back(window);
        }
    }
    return noted;
}

constexpr double kLeastWindow = 0.3;
constexpr float kNotedMarkPrecision = 0.051f;  // marks are noted to a tenth

using EndlessWindows = LevelRoute;

TEST_P(EndlessWindows, AreMeasuredForTheMarksAsTheyStandAndLeaveRoom) {
    auto& session = game.session();
    const std::vector<float> marks =
        session.catalog().RouteFor(game::scenes::LevelScene(level()), session.assets());
    const Noted noted = NotedIn(
        test::ReadText(test::ScenarioFile("routes/level_" + std::to_string(level()) + ".windows")));
    ASSERT_EQ(noted.marks.size(), marks.size()) << "level " << level() << ": measure it again";
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_NEAR(noted.marks[i], marks[i], kNotedMarkPrecision)
            << "level " << level() << ", jump " << i + 1 << ": measure it again";
        EXPECT_GE(noted.windows[i], kLeastWindow)
            << "level " << level() << ", jump " << i + 1 << " at mark x " << marks[i];
    }
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// The authored levels and the levels made from their number apart, so that a build can
// run them apart (the sanitizer build plays the authored ones; see tests/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Authored, LevelRoute, ::testing::Range(1, game::EndlessLevel::kFirstLevel),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Endless, LevelRoute,
                         ::testing::Range(game::EndlessLevel::kFirstLevel, kLastCheckedLevel + 1),
                         LevelName);

INSTANTIATE_TEST_SUITE_P(Endless, EndlessWindows,
                         ::testing::Range(game::EndlessLevel::kFirstLevel, kLastCheckedLevel + 1),
                         LevelName);

}  // namespace
