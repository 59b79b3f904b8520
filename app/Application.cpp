#include "app/Application.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "app/DesktopPlatform.hpp"
#include "app/GameFont.hpp"
#include "app/GameSession.hpp"
#include "app/HeadlessGame.hpp"
#include "app/SaveFolder.hpp"
#include "app/Screenshot.hpp"
#include "app/ScriptedInput.hpp"
#include "app/SdlLibraries.hpp"
#include "app/WindowLoop.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/StderrLog.hpp"
#include "engine/core/SystemWallClock.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/tiled/TiledProjectWriter.hpp"
#include "game/GameContext.hpp"
#include "game/GameSetup.hpp"
#include "game/platform/HouseAdNetwork.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/sound/SynthesizedClips.hpp"
#include "game/state/RunState.hpp"

namespace app {

namespace {

constexpr double kDefaultHeadlessSeconds = 1.0;

int Fail(const std::string& message) {
    std::fprintf(stderr, "leapling: %s\n", message.c_str());
    return 2;
}

// The text of a regular file, or what keeps it from being read: a folder opens, reads as
// nothing and would be taken for an empty script.
std::string ReadFile(const std::string& path, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "it is not a regular file";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return "no such file or no permission to read it";
    std::stringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return "";
}

std::filesystem::path StoreFolder(const Options& options, engine::Log& log) {
    if (options.storeDir) return *options.storeDir;
    // One folder named after the game (no organisation folder above it).
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("", "Leapling"), SDL_free);
    if (pref) return SettleSaveFolder(pref.get(), log);
    log.Warning(std::string("no per-user data folder (") + SDL_GetError() +
                "); saving next to the game");
    return "leapling-save";
}

// Installed, the assets lie at a fixed place from the binary's folder (PREFIX/bin and
// PREFIX/share/leapling/assets), wherever the prefix is; run from the build tree, the
// game reads the source's assets.
std::filesystem::path DefaultAssetDir() {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (base) {
        const std::filesystem::path installed =
            std::filesystem::path(base.get()) / LEAPLING_ASSETS_FROM_BINARY;
        std::error_code refused;
        if (std::filesystem::is_directory(installed, refused)) return installed.lexically_normal();
    }
    return LEAPLING_ASSET_DIR;
}

long HeadlessFrames(const Options& options) {
    if (options.frames) return *options.frames;
    const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
    const double frames = std::ceil(seconds / options.frameLength - 1e-9);
    // A run longer than a long can count (--seconds 1e300) runs until stopped; converting
    // such a double to long would be undefined.
    constexpr long kMostFrames = std::numeric_limits<long>::max();
    return frames < static_cast<double>(kMostFrames) ? static_cast<long>(frames) : kMostFrames;
}

void RunFrames(HeadlessGame& game, const Options& options) {
    const long frames = HeadlessFrames(options);
    for (long i = 0; i < frames && !game.session().engine().quitRequested(); ++i) {
        game.Frame(static_cast<float>(options.frameLength));
    }
}

// House ads as the command line asks: how long a request takes to load, or never.
std::optional<double> AdLoadSeconds(const Options& options) {
    constexpr double kFillSeconds = 1.0;
    switch (options.ads) {
        case AdFill::Fill:
            return kFillSeconds;
        case AdFill::None:
            return std::nullopt;
        case AdFill::Delay:
            return options.adDelaySeconds;
    }
    return std::nullopt;
}

// The scripted input the options name, or none; returns "" or what is wrong with it.
std::string ReadScript(const Options& options, ScriptedInput& script) {
    if (!options.inputFile) return "";
    std::string text;
    if (std::string problem = ReadFile(*options.inputFile, text); !problem.empty()) {
        return "cannot read the input file " + *options.inputFile + ": " + problem;
    }
    std::string error;
    script = ScriptedInput::Parse(text, *options.inputFile, error);
    return error;
}

// Checked before the run, so that a long run does not end in a picture it cannot write.
std::string ScreenshotFolderProblem(const Options& options) {
    if (!options.screenshotFile) return "";
    std::filesystem::path folder = std::filesystem::path(*options.screenshotFile).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code refused;
    if (std::filesystem::is_directory(folder, refused)) return "";
    return "--screenshot: there is no folder " + folder.string() + " to write " +
           *options.screenshotFile + " in";
}

int WriteTiledProject(const std::string& file) {
    engine::StderrLog log;
    game::HouseAdNetwork ads({std::nullopt}, log);
    const engine::ManualWallClock clock(0);
    game::LocalGameServices package(std::nullopt, clock, log);
    game::RunState run;
    const game::GameContext services{ads, {}, package, {}, run};
    engine::ComponentFactory factory;
    game::RegisterGameComponents(factory, services);
    std::ofstream out(file);
    out << engine::TiledProject(factory).dump(2) << "\n";
    if (!out) return Fail("cannot write " + file);
    return 0;
}

// What every run ends with: the screenshot and the state dump the options ask for.
int Finish(GameSession& session, const Options& options, bool started) {
    if (options.screenshotFile) {
        if (std::string problem = WriteScreenshot(session, *options.screenshotFile, options.width,
                                                  options.height, GameFontFile());
            !problem.empty()) {
            return Fail(problem);
        }
    }
    if (options.dumpState) std::cout << session.StateDump().dump(2) << std::endl;
    return started ? 0 : 1;
}

int RunHeadless(const SessionSettings& settings, ScriptedInput script, const Options& options,
                engine::Log& log) {
    HeadlessGame game(settings, log, options.clockTicks.value_or(HeadlessGame::kClockStart));
    game.SetScript(std::move(script));
    game.Start(options.scene);
    RunFrames(game, options);
    // A scene that failed to load, at the start or later, fails the run.
    return Finish(game.session(), options, !game.session().HitLoadError());
}

// The machine's sound, browser and clock. The window opens before anything is loaded, and
// a scene's sounds are made on worker threads while it loads.
int RunWindow(const SessionSettings& settings, ScriptedInput script, const Options& options,
              engine::Log& log) {
    WindowLoop window(options, GameFontFile(), log);
    if (std::string problem = window.Open(); !problem.empty()) {
        log.Error(problem);
        return 1;
    }
    engine::ClipLibrary clips;
    game::RegisterSynthesizedClips(clips);
    engine::MixerAudio audio(clips, log);
    audio.MakeClipsInBackground();
    DesktopPlatform platform(log);
    engine::SystemWallClock clock;
    GameSession session(settings, log, audio, platform, clock);
    const bool started = session.Start(options.scene);
    window.Attach(session, audio, std::move(script));
    window.Run();
    return Finish(session, options, started);
}

}  // namespace

int RunApplication(const Options& options) {
    if (options.tiledProjectFile) return WriteTiledProject(*options.tiledProjectFile);
    const std::filesystem::path assets =
        options.assetDir ? std::filesystem::path(*options.assetDir) : DefaultAssetDir();
    std::error_code refused;  // a name the system will not look up (too long) is no folder
    if (!std::filesystem::is_directory(assets, refused)) {
        return Fail("no assets folder at " + assets.string());
    }
    if (!std::filesystem::is_directory(assets / "scenes", refused)) {
        return Fail("the folder " + assets.string() + " holds no game assets (no scenes folder)");
    }
    if (std::string problem = ScreenshotFolderProblem(options); !problem.empty()) {
        return Fail(problem);
    }
    ScriptedInput script;
    if (std::string problem = ReadScript(options, script); !problem.empty()) return Fail(problem);

    SdlLibraries sdl(!options.headless);
    if (!sdl.ok) return Fail(std::string("SDL cannot start: ") + SDL_GetError());
    engine::StderrLog log;
    SessionSettings settings{assets, StoreFolder(options, log)};
    settings.adLoadSeconds = AdLoadSeconds(options);
    return options.headless ? RunHeadless(settings, std::move(script), options, log)
                            : RunWindow(settings, std::move(script), options, log);
}

}  // namespace app
