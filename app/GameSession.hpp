#pragma once
// One run of the game without its window: the engine with the game's components, the
// store, input and the services, stepped frame by frame. The desktop build draws it in a
// window; headless runs and scenario tests drive it directly.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioOutput.hpp"
#include "engine/core/CollapsingLog.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SeededRandom.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/device/Platform.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/LayerTable.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "game/GameContext.hpp"
#include "game/levels/GameSceneCatalog.hpp"
#include "game/platform/HouseAdNetwork.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class SceneRenderer;
}

namespace app {

struct SessionSettings {
    std::filesystem::path assetDir;
    std::optional<std::filesystem::path> storeDir;  // none: the store lives in memory only
    std::uint32_t seed = 20261223u;
    // How long a house ad takes to load; none: ads never load (the game passes --ads).
    std::optional<double> adLoadSeconds = std::nullopt;
};

class GameSession {
  public:
    GameSession(const SessionSettings& settings, engine::Log& log, engine::AudioOutput& audio,
                engine::Platform& platform, engine::WallClock& clock);

    // The object name a script taps to leave the load-error screen for the main menu.
    static constexpr const char* kLoadErrorButton = "MenuButton";

    // Loads the first scene; false when it cannot be loaded (the error is logged).
    bool Start(int sceneNumber);
    // One frame: the events of the ad network and the game-services package first, then
    // the engine's frame. While a scene that failed to load is reported on screen, the
    // frame only waits for the way back.
    void RunFrame(float seconds);
    // The current scene, or the message of the scene that failed to load with its button
    // back to the main menu; over either, a notice while saving fails.
    void Draw(engine::SceneRenderer& renderer, int width, int height) const;
    // A scene failed to load and its message is on screen.
    bool ShowsLoadError() const { return !engine_->lastLoadError().empty(); }
    // Some scene failed to load during this run, even if the player went back since.
    bool HitLoadError() const { return hitLoadError_; }

    engine::Engine& engine() { return *engine_; }
    engine::PreferenceStore& store() { return store_; }
    engine::Input& input() { return input_; }
    engine::AssetLibrary& assets() { return assets_; }
    engine::EngineServices& services() { return services_; }
    game::LocalGameServices& gameServicesPackage() { return package_; }
    const game::GameSceneCatalog& catalog() const { return catalog_; }
    // The run's shared state: this session's own.
    game::RunState& run() { return run_; }
    double time() const { return time_; }

    // The scene number, the shared game state, every key with its value, the keys that
    // differ from the saved file, and every object's name, tag, shown flag and position.
    nlohmann::json StateDump() const;

  private:
    static engine::PreferenceStore OpenStore(const SessionSettings& settings, engine::Log& log);
    void StageToasts();
    // The button (a press on it, a scripted tap, or jump) loads the main menu.
    void RunLoadErrorScreen();

    // Lines the game writes every frame (the achievements' unlock requests) stay readable.
    engine::CollapsingLog log_;
    engine::PreferenceStore store_;
    engine::Input input_;
    engine::SeededRandom random_;
    engine::LayerTable layers_;
    engine::EngineServices services_;
    engine::AssetLibrary assets_;
    game::HouseAdNetwork ads_;
    game::LocalGameServices package_;
    game::RunState run_;
    game::GameContext gameContext_;
    engine::ComponentFactory factory_;
    game::GameSceneCatalog catalog_;
    std::unique_ptr<engine::Engine> engine_;
    double time_ = 0.0;
    long frames_ = 0;
    bool hitLoadError_ = false;
};

}  // namespace app
