#pragma once
// Runs the game's components on scene files chosen by a test (small fixture scenes or
// the real ones), with silent, repeatable services: tests load a scene, step frames,
// press things and look at the state, the store and the sounds.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/LayerTable.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/device/RecordingPlatform.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/SceneCatalog.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "game/GameSetup.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/HouseAdNetwork.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/RunState.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/SilentServices.hpp"

namespace test {

inline std::filesystem::path GameAssets() {
    return LEAPLING_ASSET_DIR;
}
inline std::filesystem::path GameFixtures() {
    return std::filesystem::path(LEAPLING_TEST_FIXTURES) / "game";
}

class GameHarness : public SilentServices {
  public:
    // `assets` is the folder scene paths are shown relative to. House ads load after
    // `adLoadSeconds`, with the game's ad identifiers and card; by default never. A test's
    // own `adSdk` takes the house network's place, and its own `package` that of our local
    // game services (kept in memory).
    explicit GameHarness(const std::filesystem::path& assets = GameAssets(),
                         std::optional<double> adLoadSeconds = std::nullopt,
                         game::AdSdk* adSdk = nullptr, game::GameServicesPackage* package = nullptr)
        : SilentServices(game::PhysicsLayers()),
          library(assets),
          ads({adLoadSeconds}, log),
          localServices(std::nullopt, clock, log),
          gameContext{
              adSdk ? *adSdk : ads,
              game::AdIdentifiers::FromFile(GameAssets() / "config" / "ads.json", log),
              package ? *package : localServices,
              game::ServicesIdentifiers::FromFile(GameAssets() / "config" / "services.json", log),
              run} {
        game::RegisterGameComponents(factory, gameContext);
        engine = std::make_unique<engine::Engine>(services, factory, library, catalog);
        if (adLoadSeconds) {
            ads.SetStage([this] { return engine->scene(); }, library, GameAssets() / "templates");
        }
    }

    // Loads `file` as scene `number` and runs its creation steps.
    bool Load(int number, const std::filesystem::path& file) {
        catalog.files[number] = file;
        return engine->LoadScene(number);
    }

    engine::Scene& scene() { return *engine->scene(); }
    engine::SceneObject* Find(const std::string& name) { return scene().Find(name); }
    template <class T>
    T* ComponentOf(const std::string& name) {
        engine::SceneObject* object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& name) {
        engine::SceneObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    // Objects of that name, with those removed this frame.
    int ObjectsNamed(const std::string& name) {
        int count = 0;
        for (const auto& object : scene().objects()) count += object->name() == name;
        return count;
    }
    // Objects of that name, without those waiting for removal.
    int LiveObjectsNamed(const std::string& name) {
        int count = 0;
        for (const auto& object : scene().objects()) {
            if (object->name() == name && !object->removalPending()) ++count;
        }
        return count;
    }
    // The screen's curtain has begun to close.
    bool Closing() { return ComponentOf<engine::Animator>("SceneClose")->currentClip() == "close"; }
    bool AdOnScreen() { return Find("HouseAd") != nullptr; }
    // Each frame starts with the events of the ad network and the game services, as in the
    // game.
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            ads.BeginFrame(seconds);
            localServices.BeginFrame(seconds);
            engine->RunFrame(seconds);
            clock.Advance(seconds);
        }
    }
    void Seconds(float seconds, float frame = 1.0f / 60.0f) {
        Frames(static_cast<int>(seconds / frame + 0.5f), frame);
    }

    engine::AssetLibrary library;
    game::HouseAdNetwork ads;
    game::LocalGameServices localServices;
    game::RunState run;  // this harness's own run, fresh for every test
    game::GameContext gameContext;
    engine::ComponentFactory factory;
    TableCatalog catalog;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace test
