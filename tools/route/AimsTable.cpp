// Prints the levels' aims table, one Markdown row per level:
//
//   build/leapling_aims [FIRST [LAST]]      (default: levels 1 to 60)
//
// Each level is played headless along its route: the timed route of its file where there
// is one (level 1: tests/scenarios/level1_playthrough.input, others
// tests/scenarios/routes/level_N.input), else by the jump marks of its map. The row gives
// the seconds to the flag, the jumps, the enemies the player came near on the way (within
// a tile and a half) and those she stomped, the level elements the map uses with their
// number, the secret areas, and the take-off windows the route file notes (for a level
// played by its marks, the file of its windows, routes/level_N.windows): the tightest with
// its mark, the median, and how many jumps are tight (under 0.35 s).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessGame.hpp"
#include "app/RouteRunner.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Scene.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLevelLimitSeconds = 400.0;
constexpr float kNear = 1.5f;
constexpr int kLastLevel = 60;

// What an enemy is called in the scene, and what its dead body is.
const std::map<std::string, std::string> kEnemies = {
    {"Zombie", "DeadZombie"},
    {"Skeleton", "DeadSkeleton"},
    {"Ghost", "DeadGhost"},
};
// The level elements, by the component (or the tag) that makes one, as the table names them.
const std::vector<std::pair<std::string, std::string>> kElements = {
    {"MovingPlatform", "moving"},   {"CrumblingPlatform", "crumbling"},
    {"Spring", "spring"},           {"CoinBlock", "coin block"},
    {"GhostController", "ghost"},   {"BirdMovement", "bird"},
};
const std::string kLadderTag = "Ladder";
const std::string kSecret = "SecretArea";

std::string RouteFile(int level) {
    const std::string folder = LEAPLING_ROUTES_DIR;
    return level == 1 ? folder + "/level1_playthrough.input"
                      : folder + "/routes/level_" + std::to_string(level) + ".input";
}

// A level played by its marks: the windows leapling_route --windows measured for them.
std::string WindowsFile(int level) {
    return std::string(LEAPLING_ROUTES_DIR) + "/routes/level_" + std::to_string(level) + ".windows";
}

std::string Read(const std::string& file) {
    std::ifstream in(file);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Window {
    double width = -1.0;
    float mark = 0.0f;
};

// The windows a route file notes ("mark x X, window W s"), in the route's order.
std::vector<Window> NotedWindows(const std::string& route) {
    std::vector<Window> windows;
    std::istringstream lines(route);
    for (std::string line; std::getline(lines, line);) {
        Window window;
        const auto at = line.find("# mark x ");
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "# mark x %f, window %lf",
                                                    &window.mark, &window.width) == 2) {
            windows.push_back(window);
        }
    }
    return windows;
}

// A jump whose window is under this is a tight one: a third of a second or less, as the
// sweep measures in steps of two frames.
constexpr double kTight = 0.35;

// How hard the route's jumps are: the tightest window, the median one, and how many are
// tight.
struct Timing {
    Window tightest;
    double median = -1.0;
    int tight = 0;
};

Timing TimingOf(std::vector<Window> windows) {
    Timing timing;
    if (windows.empty()) return timing;
    std::stable_sort(windows.begin(), windows.end(),
              [](const Window& a, const Window& b) { return a.width < b.width; });
    timing.tightest = windows.front();
    const std::size_t half = windows.size() / 2;
    timing.median = windows.size() % 2 ? windows[half].width
                                        : (windows[half - 1].width + windows[half].width) / 2;
    timing.tight = static_cast<int>(std::count_if(
        windows.begin(), windows.end(), [](const Window& w) { return w.width < kTight; }));
    return timing;
}

std::size_t ScriptedJumps(const std::string& route) {
    std::size_t jumps = 0;
    std::istringstream lines(route);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string time, action;
        if (words >> time >> action && action == "jump") ++jumps;
    }
    return jumps;
}

struct Row {
    double seconds = 0.0;
    std::size_t jumps = 0;
    std::set<std::uint64_t> met;
    int stomps = 0;
    std::map<std::string, int> elements;
    int secrets = 0;
    Timing timing;
    bool finished = false;
};

void CountElements(engine::Scene& scene, Row& row) {
    for (const auto& object : scene.objects()) {
        for (const auto& [component, name] : kElements) {
            if (object->GetComponentByName(component)) ++row.elements[name];
        }
        if (object->tag() == kLadderTag) ++row.elements["ladder"];
        // A plank is a one-way collider, not a component of its own.
        const auto* collider = object->GetComponent<engine::Collider>();
        if (collider && collider->isOneWay()) ++row.elements["plank"];
        if (object->GetComponentByName(kSecret)) ++row.secrets;
    }
}

// Enemies near the player this frame join those met; new dead bodies are stomps.
void Watch(engine::Scene& scene, Row& row, std::set<std::uint64_t>& bodies) {
    const engine::SceneObject* player = scene.Find("Character");
    if (!player) return;
    for (const auto& object : scene.objects()) {
        for (const auto& [enemy, body] : kEnemies) {
            if (object->name() == enemy &&
                std::abs(object->position().x - player->position().x) < kNear &&
                std::abs(object->position().y - player->position().y) < kNear) {
                row.met.insert(object->id());
            }
            if (object->name() == body && bodies.insert(object->id()).second) ++row.stomps;
        }
    }
}

Row Play(int level) {
    engine::MemoryLog log;
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    app::HeadlessGame game(settings, log);
    game.session().store().SetInt(game::keys::kPlayerLevel, level);
    const int scene = game::scenes::LevelScene(level);
    Row row;
    if (!game.Start(scene)) return row;
    const std::string route = Read(RouteFile(level));
    std::vector<float> marks;
    if (!route.empty()) {
        std::string error;
        game.SetScript(app::ScriptedInput::Parse(route, RouteFile(level), error));
        row.timing = TimingOf(NotedWindows(route));
    } else {
        marks = game.session().catalog().RouteFor(scene, game.session().assets());
        row.timing = TimingOf(NotedWindows(Read(WindowsFile(level))));
    }
    app::RouteRunner runner(game, {}, marks);
    CountElements(*game.session().engine().scene(), row);
    std::set<std::uint64_t> bodies;
    while (game.session().engine().sceneNumber() == scene &&
           game.session().time() < kLevelLimitSeconds) {
        if (route.empty()) {
            runner.Frame(kFrame);
        } else {
            game.Frame(kFrame);
        }
        if (game.session().engine().sceneNumber() == scene) {
            Watch(*game.session().engine().scene(), row, bodies);
        }
    }
    row.finished = game.session().engine().sceneNumber() == game::scenes::LevelScene(level + 1);
    row.seconds = game.session().time();
    row.jumps = route.empty() ? runner.jumpsDone() : ScriptedJumps(route);
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, last = kLastLevel;
    if ((argc > 1 && std::sscanf(argv[1], "%d", &first) != 1) ||
        (argc > 2 && std::sscanf(argv[2], "%d", &last) != 1) || argc > 3 || first < 1 ||
        last < first || last > game::scenes::kHighestLevel - 1) {
        std::cerr << "usage: leapling_aims [FIRST [LAST]]\n";
        return 2;
    }
    std::cout << "| Level | Route (s) | Jumps | Enemies met | Stomps | Elements used | Secrets | "
                 "Tightest window | Median window | Tight jumps |\n"
                 "|---|---|---|---|---|---|---|---|---|---|\n";
    int status = 0;
    for (int level = first; level <= last; ++level) {
        const Row row = Play(level);
        std::string elements;
        for (const auto& [name, count] : row.elements) {
            elements += (elements.empty() ? "" : ", ") + name + " " + std::to_string(count);
        }
        char window[64] = "not noted";
        char median[32] = "not noted";
        char tight[32] = "not noted";
        if (row.timing.median >= 0) {
            std::snprintf(window, sizeof window, "%.2f s at x %.1f", row.timing.tightest.width,
                          row.timing.tightest.mark);
            std::snprintf(median, sizeof median, "%.2f s", row.timing.median);
            std::snprintf(tight, sizeof tight, "%d", row.timing.tight);
        }
        std::printf("| %d | %s | %zu | %zu | %d | %s | %d | %s | %s | %s |\n", level,
                    row.finished ? std::to_string(static_cast<int>(row.seconds)).c_str()
                                 : "no flag",
                    row.jumps, row.met.size(), row.stomps, elements.empty() ? "none" : elements.c_str(),
                    row.secrets, window, median, tight);
        std::fflush(stdout);
        if (!row.finished) status = 1;
    }
    return status;
}
