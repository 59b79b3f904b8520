// Level frame costs: one frame of the game without drawing (physics and every
// component), the same level crowded with 500 extra coins and 100 extra skeletons, loading
// level 50 (made when it loads), and drawing one frame of level 1 (also at a phone's
// 2532×1170) and of every menu screen with the software renderer at 1280×720, as the window draws
// it: onto a surface in the X window's RGB888 format, with linear scaling.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameFont.hpp"
#include "app/HeadlessGame.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "game/state/SceneNumbers.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesBeforeSteady = 10;

// A scene running headless (level 1: the player standing at the start).
class Level1 {
  public:
    explicit Level1(int sceneNumber = 1) : game_(Settings(), log_) {
        game_.Start(sceneNumber);
        // Past the start: the music has begun and the curtain has opened.
        for (int i = 0; i < 240; ++i) Frame();
    }
    void Frame() { game_.Frame(kFrame); }
    app::GameSession& session() { return game_.session(); }
    engine::Scene& scene() { return *session().engine().scene(); }

    // Creates `count` copies of a template, `height` above the floor, along the level
    // beyond the first gap, so that no walker reaches the player.
    void Scatter(const char* templateFile, int count, float height) {
        const auto path = session().assets().root() / "templates" / templateFile;
        const engine::TemplateRef source{path.string(), session().assets().Template(path)};
        for (int i = 0; i < count; ++i) {
            const float x = 26.0f + static_cast<float>(i % 100) * 0.95f;
            scene().Instantiate(source,
                                {x, 2.6f + height + static_cast<float>(i / 100) * 0.6f, 0.0f});
        }
    }

  private:
    static app::SessionSettings Settings() {
        app::SessionSettings settings;
        settings.assetDir = LEAPLING_ASSET_DIR;
        return settings;
    }

    engine::MemoryLog log_;
    app::HeadlessGame game_;
};

void BM_Level1Frame(benchmark::State& state) {
    Level1 level;
    for (auto _ : state) level.Frame();
    state.SetLabel(std::to_string(level.scene().objects().size()) + " objects");
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

// The scripted level-1 route, start to flag: 42 game seconds at 60 frames a second, the
// level's load included, the store in memory (as a headless run without disk waits).
void BM_Level1RouteHeadless(benchmark::State& state) {
    const std::filesystem::path routeFile = std::filesystem::path(LEAPLING_ASSET_DIR) / ".." /
                                            "tests" / "scenarios" / "level1_playthrough.input";
    std::ifstream in(routeFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const app::ScriptedInput route = app::ScriptedInput::Parse(text.str(), routeFile, error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    engine::MemoryLog log;
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    for (auto _ : state) {
        app::HeadlessGame game(settings, log);
        game.SetScript(route);
        game.Start(1);
        for (int frame = 0; frame < 42 * 60; ++frame) game.Frame(kFrame);
        benchmark::DoNotOptimize(game.session().engine().sceneNumber());
    }
}
BENCHMARK(BM_Level1RouteHeadless)->Unit(benchmark::kMillisecond);

void BM_CrowdedLevelFrame(benchmark::State& state) {
    Level1 level;
    level.Scatter("coin.tx", 500, 1.5f);
    level.Scatter("skeleton.tx", 100, 0.0f);
    for (auto _ : state) level.Frame();
    state.SetLabel(std::to_string(level.scene().objects().size()) + " objects");
}
BENCHMARK(BM_CrowdedLevelFrame)->Unit(benchmark::kMicrosecond);

// Loading level 50's scene: the level is made from its number when the scene loads.
void BM_LoadLevel50Scene(benchmark::State& state) {
    engine::MemoryLog log;
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    app::HeadlessGame game(settings, log);
    game.Start(game::scenes::LevelScene(50));
    for (auto _ : state) {
        if (!game.session().engine().LoadScene(game::scenes::LevelScene(50))) {
            state.SkipWithError("level 50 did not load");
            return;
        }
    }
    state.SetLabel(std::to_string(game.session().engine().scene()->objects().size()) + " objects");
}
BENCHMARK(BM_LoadLevel50Scene)->Unit(benchmark::kMillisecond);

// Draws frames of the scene as the game's window does in software, each frame presented,
// once the first frames have made its pictures (a tint kept is made into one after 8).
void DrawSoftware(benchmark::State& state, int sceneNumber, int width, int height) {
    TTF_Init();
    Level1 level(sceneNumber);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::Painter painter(renderer, level.session().services().log, app::GameFontFile(),
                                surface->format->format);
        engine::SceneRenderer scenes(painter, level.session().input());
        level.session().input().SetScreenSize(width, height);
        for (int frame = 0; frame < kFramesBeforeSteady; ++frame) {
            scenes.Draw(level.scene(), width, height);
            painter.Present();
        }
        for (auto _ : state) {
            scenes.Draw(level.scene(), width, height);
            painter.Redraw();  // the standing level looks the same every frame
            painter.Present();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

// Level 1 also at a phone's screen.
BENCHMARK_CAPTURE(DrawSoftware, Level1_1280x720, 1, 1280, 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, Level1_2532x1170, 1, 2532, 1170)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, MainMenu_1280x720, game::scenes::kMainMenu, 1280, 720)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, Shop_1280x720, game::scenes::kShop, 1280, 720)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, Settings_1280x720, game::scenes::kSettings, 1280, 720)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, CharacterChoice_1280x720, game::scenes::kCharacterChoice, 1280, 720)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSoftware, Rewards_1280x720, game::scenes::kRewards, 1280, 720)
    ->Unit(benchmark::kMillisecond);

}  // namespace
