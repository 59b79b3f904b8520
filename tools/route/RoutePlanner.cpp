// Plans a level's route from its jump marks and measures how much room each jump leaves:
//
//   build/leapling_route LEVEL [OUTPUT.input] [--assets DIR]
//   build/leapling_route LEVEL [OUTPUT.input] --marks
// (plays the marks alone: do they reach the flag? With OUTPUT, the moments they jumped
// become a timed route, whose windows tools/route/sweep.py can then measure and note.)
//   build/leapling_route LEVEL [OUTPUT.input] --windows
// (measures each jump's window as the marks play the level, up to a quarter of a second either
// way, the later jumps at their marks: a try ends once she is back on the marks' track,
// so a long endless level takes minutes, not hours; OUTPUT gets the marks' timed route
// with each jump's window.)
//
// The player holds right; for each jump in turn every take-off time from just after the
// jump before (at most 4 s back) to 1 s after the moment she passes its mark is tried,
// with the later jumps still at their marks, and a take-off succeeds when she goes on past
// the mark after next (or to the flag) without a death and without getting stuck. Where
// no take-off does, because the next mark's jump cannot serve (an enemy walks there), it
// is enough to land safely past her own mark; the next jump is then timed in its turn. A
// probe that meets her end before the mark takes that moment for the mark's. No try has
// a limit of its own but the level's: a long climb between two marks takes what it takes.
// The route keeps the middle of the widest run of successes, and the file it writes
// notes each jump's window; a window under 0.3 s is reported as too tight. A jump no try
// of which succeeds stops the planning, and nothing is written.
//
// Each try forks the process at the point the tries share, so it costs only the seconds it
// plays; four tries run at a time.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "game/player/CharacterController.hpp"
#include "game/state/RunState.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSweepFrames = 60;  // 1 s after the mark
// Tries reach back from the mark to just after the jump before, up to this: an enemy is
// met wherever it has walked to, often well before the mark.
constexpr int kReachBackFrames = 240;
constexpr double kLevelLimitSeconds = 400.0;
// A try that gets no further right for this long is stuck (against a wall, say); a long
// climb or walk between the marks is not, however long it takes.
constexpr double kStuckSeconds = 10.0;
constexpr float kProgress = 0.05f;
constexpr float kPastTakeOff = 1.0f;
constexpr double kTightWindow = 0.3;
constexpr int kParallel = 4;
// A try within this of the marks' track, at the same moment, is on it (a frame's run is 0.05).
constexpr float kSamePlace = 0.01f;
// Windows are measured up to this far either way of the marks' own moment.
constexpr int kWindowFrames = 15;
constexpr int kStride = 2;

struct Game {
    Game(int level, const std::string& assets) : game(Settings(assets), log) {
        game.session().store().SetInt(game::keys::kPlayerLevel, level);
        game.Start(game::scenes::LevelScene(level));
        marks = game.session().catalog().RouteFor(game::scenes::LevelScene(level),
                                                  game.session().assets());
    }
    static app::SessionSettings Settings(const std::string& assets) {
        app::SessionSettings settings;
        settings.assetDir = assets;
        return settings;
    }
    engine::MemoryLog log;
    app::HeadlessGame game;
    std::vector<float> marks;
};

bool Finished(Game& g, int scene) {
    return g.game.session().engine().sceneNumber() != scene;
}

bool Standing(Game& g) {
    engine::Scene* scene = g.game.session().engine().scene();
    engine::SceneObject* player = scene ? scene->Find("Character") : nullptr;
    auto* controller = player ? player->GetComponent<game::CharacterController>() : nullptr;
    return controller && (controller->onGround || controller->onDirt);
}

engine::Vec2 PlayerAt(Game& g) {
    engine::Scene* scene = g.game.session().engine().scene();
    engine::SceneObject* player = scene ? scene->Find("Character") : nullptr;
    if (!player) return {};
    const engine::Vec3 at = player->position();
    return {at.x, at.y};
}

// Where the marks alone take the player, frame by frame, and when they jump.
struct Track {
    std::vector<engine::Vec2> at;
    std::vector<double> pressed;
};

// Back on the marks' own track: standing where the marks have her at the same moment, with
// as many jumps made. With the later jumps at their marks, everything ahead of her goes on
// as it does for the marks (what she did differently lies behind her).
bool OnTrack(Game& g, const app::RouteRunner& runner, const Track& track) {
    const double now = g.game.session().time();
    const auto frame = static_cast<std::size_t>(std::lround(now / kFrame));
    if (frame == 0 || frame > track.at.size() || !Standing(g)) return false;
    const auto jumped = static_cast<std::size_t>(
        std::count_if(track.pressed.begin(), track.pressed.end(),
                      [now](double at) { return at < now - kFrame / 2; }));
    if (runner.jumpsDone() != jumped) return false;
    const engine::Vec2 here = PlayerAt(g), there = track.at[frame - 1];
    return std::abs(here.x - there.x) < kSamePlace && std::abs(here.y - there.y) < kSamePlace;
}

// What a try must do: pass the point `x`, or, when `landed`, stand on the ground a little
// past where the tried jump took off; with a `track`, also be back on it there.
struct Goal {
    float x;
    bool landed;
    const Track* track = nullptr;
    static Goal Past(float x) { return {x, false}; }
    static Goal Landing() { return {0.0f, true}; }
    static Goal Rejoin(float x, const Track& track) { return {x, false, &track}; }
};

// Plays on with `runner` until the player reaches `goal` (or the level ends): true when
// she does without a death and without getting stuck on the way.
bool PlaysOn(Game& g, app::RouteRunner& runner, int scene, Goal goal) {
    const int hearts = g.game.session().run().totalHearts;
    const std::size_t tried = runner.jumpsDone();
    std::optional<float> landAt;  // a landing goal's point, once the jump has taken off
    float furthest = -1e9f;
    double movedAt = g.game.session().time();
    while (g.game.session().time() < kLevelLimitSeconds &&
           g.game.session().time() - movedAt < kStuckSeconds) {
        runner.Frame(kFrame);
        if (Finished(g, scene)) return true;
        float x = 0.0f;
        if (!runner.PlayerX(x) || g.game.session().run().totalHearts < hearts) return false;
        if (goal.landed && !landAt && runner.jumpsDone() > tried) landAt = x + kPastTakeOff;
        const bool there = goal.landed ? landAt && x >= *landAt && Standing(g) : x >= goal.x;
        // Back on the track only once the tried jump is made: until then it is still to come.
        if (there && (!goal.track || (runner.jumpsDone() > tried && OnTrack(g, runner, *goal.track)))) {
            return true;
        }
        if (x > furthest + kProgress) furthest = x, movedAt = g.game.session().time();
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

// The mark a try must pass, or beyond the level's end (the flag ends it first).
float GoalAfter(const std::vector<float>& marks, std::size_t index) {
    return index < marks.size() ? marks[index] : 1e9f;
}

// Writes a timed route (to stdout when `file` is empty): the stick held right, then each
// jump at its time with its mark and, where they were measured, its window.
void WriteRoute(int level, double finishedAt, const std::vector<double>& times,
                const std::vector<float>& marks, const std::vector<double>& widths,
                const std::string& file) {
    std::ostringstream route;
    route << "# Level " << level << " from the start to the flag, by leapling_route from the\n"
          << "# map's jump marks; each jump notes its window of take-off times that work.\n"
          << "# It reaches the next level after " << std::floor(finishedAt) << " s.\n"
          << app::RouteRunner::kHoldRightAt << " axis 1 0\n";
    char line[64];
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Cut, not rounded: the jump must fall in the frame that starts at its time.
        const double time = std::floor(times[i] * 1e4) / 1e4;
        if (i < widths.size()) {
            std::snprintf(line, sizeof line, "%.4f jump  # mark x %.1f, window %.2f s\n", time,
                          marks[i], widths[i]);
        } else {
            std::snprintf(line, sizeof line, "%.4f jump  # mark x %.1f\n", time, marks[i]);
        }
        route << line;
    }
    if (file.empty()) {
        std::cout << route.str();
    } else {
        std::ofstream(file) << route.str();
    }
}

// Plays the level by its marks alone, as the level tests do, and says how far she got;
// with `file`, writes the moments the marks jumped as a timed route.
int PlayTheMarks(Game& g, int level, const std::string& file) {
    const int scene = game::scenes::LevelScene(level);
    app::RouteRunner runner(g.game, {}, g.marks);
    const int hearts = g.game.session().run().totalHearts;
    float x = 0.0f;
    while (!Finished(g, scene) && g.game.session().time() < kLevelLimitSeconds) {
        if (!runner.PlayerX(x) || g.game.session().run().totalHearts < hearts) {
            std::cerr << "level " << level << ": by its marks she meets her end at x " << x
                      << " after " << runner.jumpsDone() << " jumps, at "
                      << g.game.session().time() << " s\n";
            return 1;
        }
        runner.Frame(kFrame);
    }
    if (!Finished(g, scene)) {
        std::cerr << "level " << level << ": by its marks she gets stuck\n";
        return 1;
    }
    std::cerr << "level " << level << ": the marks reach the flag\n";
    if (!file.empty()) WriteRoute(level, g.game.session().time(), runner.pressedAt(), g.marks, {}, file);
    return 0;
}

// The marks' own track, played in a game of its own so that `g` stays at the start.
Track MarksTrack(int level, const std::string& assets) {
    Game g(level, assets);
    const int scene = game::scenes::LevelScene(level);
    app::RouteRunner runner(g.game, {}, g.marks);
    Track track;
    while (!Finished(g, scene) && g.game.session().time() < kLevelLimitSeconds) {
        runner.Frame(kFrame);
        track.at.push_back(PlayerAt(g));
    }
    track.pressed = runner.pressedAt();
    return track;
}

// Whether jump `i`, moved `offset` frames from the marks' moment, gets her back on the
// marks' track.
bool Rejoins(Game& g, int scene, const app::RouteRunner& runner, const Track& track,
             std::size_t i, int offset) {
    std::vector<double> tried(track.pressed.begin(), track.pressed.begin() + static_cast<long>(i));
    // A shade early, so that it falls in the frame meant, not the one after.
    tried.push_back(track.pressed[i] + offset * kFrame - 1e-5);
    app::RouteRunner attempt = runner;
    attempt.SetJumpTimes(tried);
    return PlaysOn(g, attempt, scene, Goal::Rejoin(g.marks[i], track));
}

// Whether each of `offsets` works, four tries running at a time, a new one starting as
// soon as any ends.
std::vector<bool> TryAll(const std::vector<int>& offsets, const std::function<bool(int)>& works) {
    std::vector<bool> ok(offsets.size());
    std::vector<std::pair<pid_t, std::size_t>> running;
    std::size_t next = 0;
    while (next < offsets.size() || !running.empty()) {
        while (next < offsets.size() && running.size() < static_cast<std::size_t>(kParallel)) {
            const int offset = offsets[next];
            running.emplace_back(Fork([&works, offset] { return works(offset); }), next++);
        }
        int status = 0;
        const pid_t ended = wait(&status);
        for (std::size_t r = 0; r < running.size(); ++r) {
            if (running[r].first != ended) continue;
            ok[running[r].second] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            running.erase(running.begin() + static_cast<long>(r));
            break;
        }
    }
    return ok;
}

// How many frames in a row, up to `back` earlier and `kWindowFrames` later, jump `i` can
// move from the marks' moment and still get her back on their track, the moment itself
// counted. Every other frame is tried, then the frame at each edge.
int FramesThatWork(Game& g, int scene, const app::RouteRunner& runner, const Track& track,
                   std::size_t i, int back) {
    const auto works = [&](int offset) { return Rejoins(g, scene, runner, track, i, offset); };
    std::vector<int> offsets;
    for (int offset = kStride; offset <= back; offset += kStride) offsets.push_back(-offset);
    for (int offset = kStride; offset <= kWindowFrames; offset += kStride) offsets.push_back(offset);
    const std::vector<bool> ok = TryAll(offsets, works);
    const auto reach = [&](int direction, int limit) {
        int far = 0;
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            if (offsets[k] == direction * (far + kStride) && ok[k]) far += kStride;
        }
        return std::make_pair(far, far + 1 <= limit);
    };
    const auto [early, earlyEdge] = reach(-1, back);
    const auto [late, lateEdge] = reach(1, kWindowFrames);
    std::vector<int> edges;
    if (earlyEdge) edges.push_back(-(early + 1));
    if (lateEdge) edges.push_back(late + 1);
    const std::vector<bool> edgeOk = TryAll(edges, works);
    int frames = 1 + early + late;
    for (bool edge : edgeOk) frames += edge;
    return frames;
}

// Measures each jump's window with the later jumps at their marks, as the level tests play
// them: a try ends once she is back on the marks' track (standing where they have her at
// the same moment, with as many jumps made), since from there on the level goes as it
// does for the marks. Writes the marks' moments with their windows as a timed route.
int MeasureWindows(Game& g, int level, const std::string& assets, const std::string& file) {
    const Track track = MarksTrack(level, assets);
    if (track.pressed.size() != g.marks.size()) {
        std::cerr << "level " << level << ": its marks do not reach the flag\n";
        return 1;
    }
    const int scene = game::scenes::LevelScene(level);
    app::RouteRunner runner(g.game, {}, g.marks);
    std::vector<double> widths;
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
        const double before = i == 0 ? app::RouteRunner::kHoldRightAt : track.pressed[i - 1];
        const int back = std::min(
            kWindowFrames, static_cast<int>(std::lround((track.pressed[i] - before) / kFrame)) - 1);
        const double earliest = track.pressed[i] - back * kFrame;
        while (g.game.session().time() + kFrame / 2 < earliest) runner.Frame(kFrame);
        const int frames = FramesThatWork(g, scene, runner, track, i, back);
        widths.push_back(frames * kFrame);
        std::cerr << "jump " << i + 1 << " (mark x " << g.marks[i] << ") at " << track.pressed[i]
                  << " s: window " << widths.back() << " s"
                  << (widths.back() < kTightWindow ? "  TOO TIGHT" : "") << "\n";
    }
    const auto tightest = std::min_element(widths.begin(), widths.end());
    const auto at = static_cast<std::size_t>(tightest - widths.begin());
    std::cerr << "level " << level << ": " << widths.size() << " jumps, tightest window "
              << *tightest << " s at jump " << at + 1 << " (mark x " << g.marks[at] << ")\n";
    WriteRoute(level, static_cast<double>(track.at.size()) * kFrame, track.pressed, g.marks, widths,
               file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string assets = LEAPLING_ASSET_DIR;
    bool marksOnly = false;
    bool windows = false;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--assets" && a + 1 < argc) {
            assets = argv[++a];
        } else if (std::string(argv[a]) == "--marks") {
            marksOnly = true;
        } else if (std::string(argv[a]) == "--windows") {
            windows = true;
        } else {
            positional.push_back(argv[a]);
        }
    }
    int level = 0;
    if (positional.empty() || positional.size() > 2 ||
        std::sscanf(positional[0].c_str(), "%d", &level) != 1 || level < 1 ||
        level > game::scenes::kHighestLevel) {
        std::cerr << "usage: leapling_route LEVEL [OUTPUT.input] [--marks | --windows] "
                     "[--assets DIR]\n";
        return 2;
    }
    const int scene = game::scenes::LevelScene(level);
    Game g(level, assets);
    const std::string output = positional.size() > 1 ? positional[1] : "";
    if (marksOnly) return PlayTheMarks(g, level, output);
    if (windows) return MeasureWindows(g, level, assets, output);
    std::vector<double> fixed;
    std::vector<double> widths;
    app::RouteRunner runner(g.game, {}, g.marks);
    for (std::size_t i = 0; i < g.marks.size(); ++i) {
        // When the marks alone would jump: a probe plays on to the mark. Where the player
        // meets her end on the way (an enemy walks where the marks take her), the moment of
        // it stands in, so that the tries around it jump before.
        double nominal = -1.0;
        {
            int pipes[2];
            if (pipe(pipes) != 0) return 1;
            const pid_t probe = fork();
            if (probe == 0) {
                const int hearts = g.game.session().run().totalHearts;
                float x = 0.0f;
                while (runner.jumpsDone() <= i && g.game.session().time() < kLevelLimitSeconds &&
                       !Finished(g, scene) && runner.PlayerX(x) &&
                       g.game.session().run().totalHearts >= hearts) {
                    runner.Frame(kFrame);
                }
                const bool ended = !Finished(g, scene) && g.game.session().time() < kLevelLimitSeconds;
                const double at = runner.jumpsDone() > i ? runner.pressedAt()[i]
                                  : ended                ? g.game.session().time() - kFrame
                                                         : -1.0;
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
        const double earliest = std::max(nominal - kReachBackFrames * kFrame,
                                         (fixed.empty() ? 0.0 : fixed.back()) + kFrame);
        while (g.game.session().time() + 1e-9 < earliest) runner.Frame(kFrame);
        std::vector<double> times;
        for (double t = g.game.session().time(); t <= nominal + kSweepFrames * kFrame + 1e-9;
             t += kFrame) {
            times.push_back(t);
        }
        const auto tries = [&](Goal goal) {
            std::vector<bool> ok(times.size());
            for (std::size_t k = 0; k < times.size(); k += kParallel) {
                std::vector<pid_t> children;
                for (std::size_t c = k; c < std::min(times.size(), k + kParallel); ++c) {
                    children.push_back(Fork([&, c] {
                        std::vector<double> tried = fixed;
                        tried.push_back(times[c]);
                        app::RouteRunner attempt = runner;
                        attempt.SetJumpTimes(tried);
                        return PlaysOn(g, attempt, scene, goal);
                    }));
                }
                for (std::size_t c = 0; c < children.size(); ++c) {
                    ok[k + c] = Succeeded(children[c]);
                }
            }
            return Widest(times, ok);
        };
        Window window = tries(Goal::Past(GoalAfter(g.marks, i + 2)));
        if (window.chosen < 0 && i + 1 < g.marks.size()) {
            // The next jump, at its mark, cannot serve whatever this one does (an enemy
            // walks where the mark jumps): this jump need only land her safely on the far
            // side of its own mark, and the next one is timed in its turn.
            window = tries(Goal::Landing());
            if (window.chosen >= 0) {
                std::cerr << "jump " << i + 1 << ": the next mark's jump cannot serve; timed to "
                          << "land safely\n";
            }
        }
        if (window.chosen < 0) {
            std::cerr << "level " << level << ": no try of jump " << i + 1 << " (mark at x "
                      << g.marks[i] << ") gets on safely\n";
            return 1;
        }
        fixed.push_back(window.chosen);
        widths.push_back(window.width);
        runner.SetJumpTimes(fixed);
        std::cerr << "jump " << i + 1 << " at " << window.chosen << " s (the mark's moment "
                  << nominal << " s), window " << window.width << " s"
                  << (window.width < kTightWindow ? "  TOO TIGHT" : "") << "\n";
    }
    while (!Finished(g, scene) && g.game.session().time() < kLevelLimitSeconds) {
        runner.Frame(kFrame);
    }
    if (!Finished(g, scene)) {
        std::cerr << "level " << level << ": the planned route does not reach the flag\n";
        return 1;
    }
    WriteRoute(level, g.game.session().time(), fixed, g.marks, widths,
               positional.size() > 1 ? positional[1] : "");
    double tightest = 1e9;
    for (double width : widths) tightest = std::min(tightest, width);
    std::cerr << "level " << level << ": " << fixed.size() << " jumps, tightest window " << tightest
              << " s\n";
    return 0;
}
