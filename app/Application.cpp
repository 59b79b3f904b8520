#include "app/Application.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "app/DesktopPlatform.hpp"
#include "app/GameSession.hpp"
#include "app/Screenshot.hpp"
#include "app/ScriptedInput.hpp"
#include "app/WindowLoop.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/StderrLog.hpp"
#include "engine/core/SystemWallClock.hpp"
#include "engine/platform/RecordingPlatform.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/tiled/TiledProjectWriter.hpp"
#include "game/GameServices.hpp"
#include "game/GameSetup.hpp"
#include "game/platform/HouseAdNetwork.hpp"
#include "game/sound/SynthesizedClips.hpp"

namespace app {

namespace {

// Headless runs start at a fixed local time, so that they repeat exactly:
// 2026-01-01 12:00, in clock ticks.
constexpr std::int64_t kHeadlessClockStart =
    (739616LL * 86400 + 12 * 3600) * engine::WallClock::kTicksPerSecond;
constexpr double kDefaultHeadlessSeconds = 1.0;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

std::string FindFont() {
    for (const char* candidate : kFontCandidates) {
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return kFontCandidates[0];
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "leapling: %s\n", message.c_str());
    return 2;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path StoreFolder(const Options& options, engine::Log& log) {
    if (options.storeDir) return *options.storeDir;
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("Leapling", "Leapling"),
                                                    SDL_free);
    if (pref) return pref.get();
    log.Warning(std::string("no per-user data folder (") + SDL_GetError() +
                "); saving next to the game");
    return "leapling-save";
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

// SDL's libraries for the run; the video part only for a window.
struct SdlLibraries {
    explicit SdlLibraries(bool window) {
        ok = SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS : 0) == 0;
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~SdlLibraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    bool ok = false;
};

void RunHeadless(GameSession& session, ScriptedInput& script, engine::ManualWallClock& clock,
                 const Options& options) {
    const long frames = HeadlessFrames(options);
    for (long i = 0; i < frames && !session.engine().quitRequested(); ++i) {
        script.Apply(session.time(), session.input());
        session.RunFrame(static_cast<float>(options.frameLength));
        clock.Advance(options.frameLength);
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
    auto text = ReadFile(*options.inputFile);
    if (!text) return "cannot read the input file " + *options.inputFile;
    std::string error;
    script = ScriptedInput::Parse(*text, *options.inputFile, error);
    return error;
}

// What the game plays through: the machine's sound, browser and clock in a window, silent
// recorders and a clock that starts at a fixed time when headless.
struct Devices {
    std::unique_ptr<engine::AudioOutput> audio;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::WallClock> clock;
};

Devices MakeDevices(bool headless, engine::ClipLibrary& clips, engine::Log& log) {
    if (headless) {
        return {std::make_unique<engine::RecordingAudio>(),
                std::make_unique<engine::RecordingPlatform>(log),
                std::make_unique<engine::ManualWallClock>(kHeadlessClockStart)};
    }
    return {std::make_unique<engine::MixerAudio>(clips, log),
            std::make_unique<DesktopPlatform>(log), std::make_unique<engine::SystemWallClock>()};
}

int WriteTiledProject(const std::string& file) {
    engine::StderrLog log;
    game::HouseAdNetwork ads({std::nullopt}, log);
    const game::GameServices services{ads, {}};
    engine::ComponentFactory factory;
    game::RegisterGameComponents(factory, services);
    std::ofstream out(file);
    out << engine::TiledProject(factory).dump(2) << "\n";
    if (!out) return Fail("cannot write " + file);
    return 0;
}

}  // namespace

int RunApplication(const Options& options) {
    if (options.tiledProjectFile) return WriteTiledProject(*options.tiledProjectFile);
    const std::filesystem::path assets = options.assetDir.value_or(LEAPLING_ASSET_DIR);
    std::error_code refused;  // a name the system will not look up (too long) is no folder
    if (!std::filesystem::is_directory(assets, refused)) {
        return Fail("no assets folder at " + assets.string());
    }
    ScriptedInput script;
    if (std::string problem = ReadScript(options, script); !problem.empty()) return Fail(problem);

    SdlLibraries sdl(!options.headless);
    if (!sdl.ok) return Fail(std::string("SDL cannot start: ") + SDL_GetError());
    engine::StderrLog log;
    engine::ClipLibrary clips;
    game::RegisterSynthesizedClips(clips);
    const Devices devices = MakeDevices(options.headless, clips, log);

    SessionSettings settings{assets, StoreFolder(options, log)};
    settings.adLoadSeconds = AdLoadSeconds(options);
    GameSession session(settings, log, *devices.audio, *devices.platform, *devices.clock);
    const bool started = session.Start(options.scene);
    const std::string font = FindFont();
    if (options.headless) {
        RunHeadless(session, script, static_cast<engine::ManualWallClock&>(*devices.clock),
                    options);
    } else if (std::string problem = WindowLoop(session, options, font, *devices.audio).Run();
               !problem.empty()) {
        log.Error(problem);
        return 1;
    }
    if (options.screenshotFile) {
        if (std::string problem = WriteScreenshot(session, *options.screenshotFile, options.width,
                                                  options.height, font);
            !problem.empty()) {
            log.Error(problem);
            return 1;
        }
    }
    if (options.dumpState) std::cout << session.StateDump().dump(2) << std::endl;
    return started ? 0 : 1;
}

}  // namespace app
