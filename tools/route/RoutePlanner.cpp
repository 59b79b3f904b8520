// Plans a level's route from its jump marks and measures how much room each jump leaves:
//
//   build/leapling_route LEVEL [OUTPUT.input]
//
// The player holds right; for each jump in turn every take-off time from 1 s before to
// 1 s after the moment she passes its mark is tried, with the later jumps still at their
// marks, and a take-off succeeds when she goes on past the mark after next (or to the flag)
// without a death. The route keeps the middle of the widest run of successes, and the file
// it writes notes each jump's window; a window under 0.3 s is reported as too tight. A jump
// no try of which succeeds keeps its mark's moment; the whole route must still reach the
// flag, or nothing is written.
//
// Each try forks the process at the point the tries share, so it costs only the seconds it
// plays; four tries run at a time.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessGame.hpp"
#include "app/RouteRunner.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/scene/Scene.hpp"
#include "game/state/RunState.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSweepFrames = 60;  // 1 s either way
constexpr double kLevelLimitSeconds = 400.0;
constexpr double kTryLimitSeconds = 15.0;
constexpr double kTightWindow = 0.3;
constexpr int kParallel = 4;

struct Game {
    explicit Game(int level) : game(Settings(), log) {
        game.session().store().SetInt(game::keys::kPlayerLevel, level);
        game.Start(game::scenes::LevelScene(level));
        marks = game.session().catalog().RouteFor(game::scenes::LevelScene(level),
                                                  game.session().assets());
    }
    static app::SessionSettings Settings() {
        app::SessionSettings settings;
        settings.assetDir = LEAPLING_ASSET_DIR;
        return settings;
    }
    engine::MemoryLog log;
    app::HeadlessGame game;
    std::vector<float> marks;
};

bool Finished(Game& g, int scene) {
    return g.game.session().engine().sceneNumber() != scene;
}

// Plays on with `runner` until the player passes `goal` (or the level ends): true when
// she does without a death.
bool PlaysOn(Game& g, app::RouteRunner& runner, int scene, float goal, double limit) {
    const int hearts = g.game.session().run().totalHearts;
    while (g.game.session().time() < limit) {
        runner.Frame(kFrame);
        if (Finished(g, scene)) return true;
        float x = 0.0f;
        if (!runner.PlayerX(x) || g.game.session().run().totalHearts < hearts) return false;
        if (x >= goal) return true;
    }
    return false;
}

// Runs `task` in a forked copy of this process; the copy's exit status is the answer.
pid_t Fork(const std::function<bool()>& task) {
    const pid_t child = fork();
    if (child == 0) _exit(task() ? 0 : 1);
    return child;
}

bool Succeeded(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Window {
    double chosen;
    double width;
};

// The widest run of successful take-off times.
Window Widest(const std::vector<double>& times, const std::vector<bool>& ok) {
    std::size_t best = 0, bestLength = 0;
    for (std::size_t i = 0; i < ok.size();) {
        std::size_t j = i;
        while (j < ok.size() && ok[j]) ++j;
        if (j - i > bestLength) best = i, bestLength = j - i;
        i = j + 1;
    }
    if (bestLength == 0) return {-1.0, 0.0};
    return {times[best + (bestLength - 1) / 2], static_cast<double>(bestLength) * kFrame};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: leapling_route LEVEL [OUTPUT.input]\n";
        return 2;
    }
    const int level = std::stoi(argv[1]);
    const int scene = game::scenes::LevelScene(level);
    Game g(level);
    std::vector<double> fixed;
    std::vector<double> widths;
    app::RouteRunner runner(g.game, {}, g.marks);
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
        // When the marks alone would jump: a probe plays on to the mark.
        double nominal = -1.0;
        {
            int pipes[2];
            if (pipe(pipes) != 0) return 1;
            const pid_t probe = fork();
            if (probe == 0) {
                while (runner.jumpsDone() <= i && g.game.session().time() < kLevelLimitSeconds &&
                       !Finished(g, scene)) {
                    runner.Frame(kFrame);
                }
                const double at = runner.jumpsDone() > i ? runner.pressedAt()[i] : -1.0;
                if (write(pipes[1], &at, sizeof at) != sizeof at) _exit(1);
                _exit(0);
            }
            close(pipes[1]);
            if (read(pipes[0], &nominal, sizeof nominal) != sizeof nominal) nominal = -1.0;
            close(pipes[0]);
            Succeeded(probe);
        }
        if (nominal < 0) {
            std::cerr << "level " << level << ": the player never reaches jump mark " << i + 1
                      << " at x " << g.marks[i] << "\n";
            return 1;
        }
        const double earliest = std::max(nominal - kSweepFrames * kFrame,
                                         (fixed.empty() ? 0.0 : fixed.back()) + kFrame);
        while (g.game.session().time() + 1e-9 < earliest) runner.Frame(kFrame);
        const float goal = i + 2 < g.marks.size() ? g.marks[i + 2] : 1e9f;
        std::vector<double> times;
        for (double t = g.game.session().time(); t <= nominal + kSweepFrames * kFrame + 1e-9;
             t += kFrame) {
            times.push_back(t);
        }
        std::vector<bool> ok(times.size());
        for (std::size_t k = 0; k < times.size(); k += kParallel) {
            std::vector<pid_t> children;
            for (std::size_t c = k; c < std::min(times.size(), k + kParallel); ++c) {
                children.push_back(Fork([&, c] {
                    std::vector<double> tried = fixed;
                    tried.push_back(times[c]);
                    app::RouteRunner attempt = runner;
                    attempt.SetJumpTimes(tried);
                    return PlaysOn(g, attempt, scene, goal, times[c] + kTryLimitSeconds);
                }));
            }
            for (std::size_t c = 0; c < children.size(); ++c) ok[k + c] = Succeeded(children[c]);
        }
        Window window = Widest(times, ok);
        if (window.chosen < 0) {
            // The mark's own moment stays; the route's last run shows whether it serves.
            std::cerr << "level " << level << ": no try of jump " << i + 1 << " (mark at x "
                      << g.marks[i] << ") gets past the mark after next\n";
            window = {nominal, 0.0};
        }
        fixed.push_back(window.chosen);
        widths.push_back(window.width);
        runner.SetJumpTimes(fixed);
        std::cerr << "jump " << i + 1 << " at " << window.chosen << " s, window " << window.width
                  << " s" << (window.width < kTightWindow ? "  TOO TIGHT" : "") << "\n";
    }
    while (!Finished(g, scene) && g.game.session().time() < kLevelLimitSeconds) {
        runner.Frame(kFrame);
    }
    if (!Finished(g, scene)) {
        std::cerr << "level " << level << ": the planned route does not reach the flag\n";
        return 1;
    }
    std::ostringstream route;
    route << "# Level " << level << " from the start to the flag, planned by leapling_route from\n"
          << "# the map's jump marks; each jump notes its window of take-off times that work.\n"
          << "# It reaches the next level after " << std::floor(g.game.session().time()) << " s.\n"
          << app::RouteRunner::kHoldRightAt << " axis 1 0\n";
    char line[64];
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // Cut, not rounded: the jump must fall in the frame that starts at its time.
        std::snprintf(line, sizeof line, "%.4f jump  # mark x %.1f, window %.2f s\n",
                      std::floor(fixed[i] * 1e4) / 1e4, g.marks[i], widths[i]);
        route << line;
    }
    if (argc > 2) {
        std::ofstream(argv[2]) << route.str();
    } else {
        std::cout << route.str();
    }
    double tightest = 1e9;
    for (double width : widths) tightest = std::min(tightest, width);
    std::cerr << "level " << level << ": " << fixed.size() << " jumps, tightest window " << tightest
              << " s\n";
    return 0;
}
