#pragma once
// Runs the engine on the test fixtures with silent, repeatable services and the Probe
// and Pad test components, so tests can load a scene, step frames and look at what
// happened.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/LayerTable.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/device/RecordingPlatform.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/EngineComponents.hpp"
#include "engine/runtime/SceneCatalog.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "tests/engine/support/Pad.hpp"
#include "tests/engine/support/Probe.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/SilentServices.hpp"

namespace test {

inline std::filesystem::path FixtureDir() {
    return LEAPLING_TEST_FIXTURES;
}

// The fixture scenes by the numbers the harness gives them.
enum FixtureScene {
    kWorld = 1,      // ground, a falling ball, a trigger zone, crates from a template, buttons
    kNext = 2,       // one probe: somewhere else to go
    kInterface = 3,  // anchored elements, buttons of every kind, a joystick-like pad
    kAnimation = 4,  // animators and particle effects
    kTriggers = 5,   // a weightless runner and a trigger zone
    kEmpty = 6,      // nothing at all: tests build objects in code
    kCovered = 7,    // buttons under a card, an icon, a faint veil and a modal's dimmer
};

class EngineHarness : public SilentServices {
  public:
    // `root`: the fixture folder (or a copy of it) whose scenes the catalogue lists.
    explicit EngineHarness(const std::filesystem::path& root = FixtureDir())
        : SilentServices({"Default", "Ground", "Dirt", "Player", "Trigger"}), assets(root) {
        engine::RegisterEngineComponents(factory);
        factory.Register("Probe", [this] { return std::make_unique<Probe>(journal); });
        factory.Register("Pad", [] { return std::make_unique<Pad>(); });
        const std::pair<int, const char*> scenes[] = {
            {kWorld, "world.tmj"},    {kNext, "next.tmj"},         {kInterface, "ui.tmj"},
            {kAnimation, "anim.tmj"}, {kTriggers, "triggers.tmj"}, {kEmpty, "empty.tmj"},
            {kCovered, "covered.tmj"}};
        for (const auto& [number, file] : scenes) catalog.files[number] = root / "scenes" / file;
        engine = std::make_unique<engine::Engine>(services, factory, assets, catalog);
    }

    bool Load(int number) { return engine->LoadScene(number); }
    engine::Scene& scene() { return *engine->scene(); }
    engine::SceneObject& Object(const std::string& name) {
        engine::SceneObject* found = scene().Find(name);
        if (!found) throw std::runtime_error("no object '" + name + "' in the scene");
        return *found;
    }
    template <class T>
    T& Component(const std::string& name) {
        T* found = Object(name).GetComponent<T>();
        if (!found) throw std::runtime_error("object '" + name + "' lacks the component");
        return *found;
    }
    Probe& ProbeOf(const std::string& name) { return Component<Probe>(name); }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine->RunFrame(seconds);
    }
    // Journal lines that begin with "label: ".
    std::vector<std::string> JournalOf(const std::string& label) const {
        std::vector<std::string> lines;
        const std::string prefix = label + ": ";
        for (const std::string& line : journal) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }

    engine::AssetLibrary assets;
    engine::ComponentFactory factory;
    TableCatalog catalog;
    std::vector<std::string> journal;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace test
