#pragma once
// Runs the engine on the test fixtures with silent, repeatable services and the Probe
// test component, so tests can load a scene, step frames and look at what happened.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneCatalog.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/LayerTable.hpp"
#include "engine/platform/RecordingPlatform.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "tests/engine/support/Probe.hpp"

namespace test {

inline std::filesystem::path FixtureDir() { return LEAPLING_TEST_FIXTURES; }

// Scene numbers map onto files given by the test.
class FixtureCatalog : public engine::SceneCatalog {
public:
    std::map<int, std::filesystem::path> files;
    std::optional<std::filesystem::path> FileFor(int number) const override {
        auto found = files.find(number);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
};

class EngineHarness {
public:
    EngineHarness()
        : store(log),
          clock(0),
          platform(log),
          layers({"Default", "Ground", "Dirt", "Player", "Trigger"}),
          services{log, store, audio, random, clock, platform, input, layers},
          assets(FixtureDir()) {
        engine::RegisterEngineComponents(factory);
        factory.Register("Probe", [this] { return std::make_unique<Probe>(journal); });
        catalog.files[1] = FixtureDir() / "scenes" / "world.tmj";
        engine = std::make_unique<engine::Engine>(services, factory, assets, catalog);
    }

    engine::Scene& scene() { return *engine->scene(); }
    engine::SceneObject& Object(const std::string& name) { return *scene().Find(name); }
    template <class T>
    T& Component(const std::string& name) { return *Object(name).GetComponent<T>(); }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine->RunFrame(seconds);
    }

    engine::MemoryLog log;
    engine::PreferenceStore store;
    engine::RecordingAudio audio;
    engine::SeededRandom random;
    engine::ManualWallClock clock;
    engine::RecordingPlatform platform;
    engine::Input input;
    engine::LayerTable layers;
    engine::Services services;
    engine::AssetLibrary assets;
    engine::ComponentFactory factory;
    FixtureCatalog catalog;
    std::vector<std::string> journal;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace test
