#pragma once
// The real game, headless and in-process, for whole-game scenarios: the real scene files,
// an in-memory store the test may fill first, silent audio, no ads, and scripted input
// applied frame by frame exactly as `leapling --headless --input` does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.hpp"
#include "app/ScriptedInput.hpp"
#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/platform/RecordingPlatform.hpp"
#include "engine/scene/Scene.hpp"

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

    explicit ScenarioGame(const std::filesystem::path& assets = GameAssetFolder())
        : platform(log), clock(0), session(Settings(assets), log, audio, platform, clock) {}

    static std::filesystem::path GameAssetFolder() {
        return std::filesystem::path(LEAPLING_TEST_FIXTURES) / ".." / ".." / "assets";
    }
    // The given assets; the store in memory; ads never load.
    static app::SessionSettings Settings(const std::filesystem::path& assets) {
        app::SessionSettings settings;
        settings.assetDir = assets;
        return settings;
    }

    engine::PreferenceStore& store() { return session.store(); }
    engine::Scene& scene() { return *session.engine().scene(); }
    engine::SceneObject* Find(const std::string& name) { return scene().Find(name); }
    int sceneNumber() { return session.engine().sceneNumber(); }
    double time() const { return session.time(); }

    void Start(int sceneNumber) {
        ASSERT_TRUE(session.Start(sceneNumber)) << session.engine().lastLoadError();
    }
    void Script(const std::string& text) {
        std::string error;
        script = app::ScriptedInput::Parse(text, "scenario", error);
        ASSERT_EQ(error, "");
    }
    void Frame() {
        script.Apply(session.time(), session.input());
        session.RunFrame(kFrame);
        clock.Advance(kFrame);
    }
    void RunUntil(double seconds) {
        while (session.time() + 1e-9 < seconds) Frame();
    }
    // Runs until `done` holds or `limit` seconds of game time; true when it held.
    template <class Condition>
    bool RunUntil(Condition done, double limit) {
        while (!done()) {
            if (session.time() >= limit) return false;
            Frame();
        }
        return true;
    }

    engine::MemoryLog log;
    engine::RecordingAudio audio;
    engine::RecordingPlatform platform;
    engine::ManualWallClock clock;
    app::GameSession session;
    app::ScriptedInput script;
};

}  // namespace test
