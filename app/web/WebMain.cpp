// The game in a browser. The save folder lives in the browser's IndexedDB: it is read
// back before the game starts and written back within a second of every save (at once when
// the page is paused or hidden), so a closed tab loses at most that second's saves. The
// browser owns the loop and calls one frame at a time.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/CommandLine.hpp"
#include "app/DesktopPlatform.hpp"
#include "app/GameFont.hpp"
#include "app/GameSession.hpp"
#include "app/SdlLibraries.hpp"
#include "app/WebSaveFolder.hpp"
#include "app/WindowLoop.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/core/StderrLog.hpp"
#include "engine/core/SystemWallClock.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiElement.hpp"
#include "game/sound/SynthesizedClips.hpp"
#include "game/state/SceneNumbers.hpp"

extern "C" void leapling_keep_sdl_helpers();  // app/web/sdl-helpers.js

// The page writes the save folder back to IndexedDB and reports when it is done.
EM_JS(void, WriteBackToIndexedDb, (), { Module.leaplingWriteBackSaves(); });

namespace {

constexpr const char* kAssetFolder = "/assets";
constexpr const char* kSaveFolder = "/save";

// Everything a running game needs; it outlives main, whose stack the browser reuses.
struct WebGame {
    WebGame()
        : audio(clips, log, engine::MixerAudio::Opening::Later),
          platform(log),
          session(Settings(), log, audio, platform, clock) {}

    static app::SessionSettings Settings() {
        app::SessionSettings settings{kAssetFolder, std::filesystem::path(kSaveFolder)};
        settings.adLoadSeconds = 1.0;
        settings.pacedAds = true;
        return settings;
    }

    app::SdlLibraries sdl{true};  // first: everything after it uses SDL
    engine::StderrLog log;
    engine::ClipLibrary clips = [] {
        engine::ClipLibrary library;
        game::RegisterSynthesizedClips(library);
        return library;
    }();
    engine::MixerAudio audio;
    app::DesktopPlatform platform;
    engine::SystemWallClock clock;
    app::GameSession session;
    app::Options options;
    std::unique_ptr<app::WindowLoop> loop;
    app::WebSaveFolder saves{kSaveFolder, WriteBackToIndexedDb};
    std::string answer;  // the text handed to the page by the last query
    bool laterPicturesMounted = false;
    bool waitShown = false;  // the page shows its loading bar while a screen waits for them
};

WebGame* running = nullptr;

EM_JS(void, ShowWaitForLaterPictures, (), { Module.leaplingWaitForLaterPictures(); });

// The first package holds the interface's pictures, and these screens show no others; the
// rest wait for the second package (a scene asked for before it is mounted loads then).
bool CanLoad(int scene) {
    if (running->laterPicturesMounted || scene == game::scenes::kMainMenu ||
        scene == game::scenes::kSettings || scene == game::scenes::kCharacterChoice) {
        return true;
    }
    if (!std::exchange(running->waitShown, true)) ShowWaitForLaterPictures();
    return false;
}

// The shown user-interface object of that name: several objects may share one.
const engine::UiElement* ShownElement(const std::string& name) {
    for (const auto& object : running->session.engine().scene()->objects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        if (const auto* element = object->GetComponent<engine::UiElement>()) return element;
    }
    return nullptr;
}

// Called at every refresh of the display; at rest, every other call is skipped, as the
// desktop draws a quiet screen at its reduced rate.
void RunFrame(void*) {
    app::WindowLoop& loop = *running->loop;
    if (!loop.Due()) return;
    if (!loop.Step()) {
        loop.Close();
        emscripten_cancel_main_loop();
    }
    // A paused game (a hidden tab) may be closed before its next frame: its saves go now.
    running->saves.WriteBackIfChanged(emscripten_get_now() / 1000.0, loop.paused());
}

}  // namespace

extern "C" {

// Called by the page once the save folder is back from IndexedDB.
EMSCRIPTEN_KEEPALIVE void leapling_start() {
    running = new WebGame();
    double width = 1280.0, height = 720.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    running->options.width = static_cast<int>(width);
    running->options.height = static_cast<int>(height);
    running->loop =
        std::make_unique<app::WindowLoop>(running->options, app::GameFontFile(), running->log);
    if (std::string problem = running->loop->Open(); !problem.empty()) {
        running->log.Error(problem);
        return;
    }
    running->session.engine().HoldSceneLoadsUntil(CanLoad);
    running->session.Start(0);
    running->loop->Attach(running->session, running->audio);
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 0);
}

// The game's state for the page and its tests: the state dump, whether the game is paused,
// and how many times the save folder has been written back to IndexedDB.
EMSCRIPTEN_KEEPALIVE const char* leapling_state() {
    if (!running) return "null";
    nlohmann::json state = running->session.StateDump();
    state["paused"] = running->loop && running->loop->paused();
    state["savesWrittenBack"] = running->saves.writtenBack();
    running->answer = state.dump();
    return running->answer.c_str();
}

// Where a shown button is, in the page's pixels ({"x":…,"y":…}), or null: for tests that
// tap the screen as a finger would.
EMSCRIPTEN_KEEPALIVE const char* leapling_button_center(const char* name) {
    const engine::UiElement* element = running ? ShownElement(name) : nullptr;
    if (!element) return "null";
    const engine::Input& input = running->session.input();
    const auto canvas = engine::Canvas::ForScreen(input.screenWidth(), input.screenHeight());
    const engine::Vec2 center = element->CanvasRect(canvas).Center();
    const double pixelRatio = emscripten_get_device_pixel_ratio();
    running->answer = nlohmann::json{{"x", center.x * canvas.scale / pixelRatio},
                                     {"y", center.y * canvas.scale / pixelRatio}}
                          .dump();
    return running->answer.c_str();
}

// Called by the page once the second package (the pictures of the levels) is mounted.
EMSCRIPTEN_KEEPALIVE void leapling_later_pictures_mounted() {
    if (running) running->laterPicturesMounted = true;
}

// Called by the page when the second package could not be fetched and the player, told so,
// goes back to the main menu instead of waiting: its screens need only the first package.
EMSCRIPTEN_KEEPALIVE void leapling_back_to_menu() {
    if (!running) return;
    running->waitShown = false;
    running->session.engine().ReplaceHeldSceneLoad(game::scenes::kMainMenu);
}

// Called by the page at the first touch, click or key. Browsers keep sound locked until
// then, and opening the device takes one a fifth of a second: the first frame does not wait.
EMSCRIPTEN_KEEPALIVE void leapling_open_sound() {
    if (running) running->audio.OpenDevice();
}

// Called by the page when a write of the save folder to IndexedDB has finished; `stored`
// is 0 when the browser refused it (its storage full, IndexedDB failing).
EMSCRIPTEN_KEEPALIVE void leapling_saves_written_back(int stored) {
    if (running) running->saves.WrittenBack(stored != 0, emscripten_get_now() / 1000.0);
}

// Called by the page as it is hidden or left. A hidden tab gets no further frames (the
// browser stops calling the loop) and may be closed without one: what the run changed is
// saved and written back to IndexedDB now, not at a frame that may never come.
EMSCRIPTEN_KEEPALIVE void leapling_page_hidden() {
    if (!running) return;
    static_cast<void>(running->session.store().Save());  // a failure is logged and shown
    running->saves.WriteBackIfChanged(emscripten_get_now() / 1000.0, true);
}

}  // extern "C"

// The page mounts the save folder and calls leapling_start when it has been read.
EM_JS(void, MountSaveFolder, (const char* folder),
      { Module.leaplingMountSaves(UTF8ToString(folder)); });

int main() {
    leapling_keep_sdl_helpers();
    MountSaveFolder(kSaveFolder);
    return 0;
}
