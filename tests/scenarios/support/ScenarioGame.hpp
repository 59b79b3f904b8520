#pragma once
// The real game, headless and in-process, for whole-game scenarios: the real scene files,
// an in-memory store the test may fill first, silent audio, ads only when asked, and
// scripted input applied frame by frame exactly as `leapling --headless --input` does.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/HeadlessGame.hpp"
#include "app/ScriptedInput.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/BuildPaths.hpp"

namespace test {

inline std::filesystem::path ScenarioFile(const std::string& name) {
    return std::filesystem::path(LEAPLING_TEST_FIXTURES) / ".." / "scenarios" / name;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScenarioGame {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // How a run is set up beyond the defaults.
    struct Run {
        std::optional<double> adLoadSeconds;            // none: ads never load
        std::optional<std::filesystem::path> storeDir;  // none: the store is in memory
        std::int64_t clockStart = app::HeadlessGame::kClockStart;
        std::optional<std::string> servicesUrl;  // the online services server, if any
        bool pacedAds = false;                   // full-screen ads paced as the game paces them
    };

    // The given assets; the store in memory; ads never load unless a load time is given.
    explicit ScenarioGame(const std::filesystem::path& assets = LEAPLING_ASSET_DIR,
                          std::optional<double> adLoadSeconds = std::nullopt)
        : game_(Settings(assets, adLoadSeconds), log) {}
    // The game's assets, as `run` says.
    explicit ScenarioGame(const Run& run)
        : game_(Settings(LEAPLING_ASSET_DIR, run.adLoadSeconds, run.storeDir, run.servicesUrl,
                         run.pacedAds),
                log, run.clockStart) {}

    app::GameSession& session() { return game_.session(); }
    app::HeadlessGame& headless() { return game_; }
    engine::RecordingAudio& audio() { return game_.audio(); }
    engine::PreferenceStore& store() { return session().store(); }
    game::RunState& run() { return session().run(); }
    engine::Scene& scene() { return *session().engine().scene(); }
    engine::SceneObject* Find(const std::string& name) { return scene().Find(name); }
    int sceneNumber() { return session().engine().sceneNumber(); }
    double time() { return session().time(); }

    void Start(int sceneNumber) {
        ASSERT_TRUE(game_.Start(sceneNumber)) << session().engine().lastLoadError();
    }
    void Script(const std::string& text) {
        std::string error;
        game_.SetScript(app::ScriptedInput::Parse(text, "scenario", error));
        ASSERT_EQ(error, "");
    }
    void Frame() { game_.Frame(kFrame); }
    // `seconds` more of game time, in whole frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
    }
    // Taps a button by its object's name, then plays on for `thenSeconds`.
    void Tap(const std::string& name, double thenSeconds) {
        session().input().Tap(name);
        Seconds(thenSeconds);
    }
    void RunUntil(double seconds) {
        while (time() + 1e-9 < seconds) Frame();
    }
    // Runs until `done` holds or `limit` seconds of game time; true when it held.
    template <class Condition>
    bool RunUntil(Condition done, double limit) {
        while (!done()) {
            if (time() >= limit) return false;
            Frame();
        }
        return true;
    }

    engine::MemoryLog log;

  private:
    static app::SessionSettings Settings(
        const std::filesystem::path& assets, std::optional<double> adLoadSeconds,
        std::optional<std::filesystem::path> storeDir = std::nullopt,
        std::optional<std::string> servicesUrl = std::nullopt, bool pacedAds = false) {
        app::SessionSettings settings;
        settings.pacedAds = pacedAds;
        settings.assetDir = assets;
        settings.adLoadSeconds = adLoadSeconds;
        settings.storeDir = std::move(storeDir);
        settings.servicesUrl = std::move(servicesUrl);
        return settings;
    }

    app::HeadlessGame game_;
};

}  // namespace test
