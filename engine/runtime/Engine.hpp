#pragma once
// Runs scenes: loads them by number, and drives each frame — input to the interface,
// fixed physics steps of 0.02 s from an accumulator, frame ticks, due calls and
// sequences, late ticks, then removals and any scene change at the end of the frame. A
// paused scene gets no physics steps, and only its objects that keep running while paused
// get ticks (see Scene::SetPaused).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/SceneBuilder.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/PointerRouter.hpp"

namespace engine {

class ComponentFactory;
class AssetLibrary;
class PhysicsWorld;
class SceneCatalog;

class Engine : public SceneHost {
  public:
    static constexpr float kFixedStepSeconds = 0.02f;
    // A longer frame is cut to this, so a stall never makes the game spiral.
    static constexpr float kMaxFrameSeconds = 0.25f;

    Engine(EngineServices& services, const ComponentFactory& factory, AssetLibrary& assets,
           const SceneCatalog& catalog);
    ~Engine() override;

    // Loads a scene at once, ending the current one; on failure the current scene stays
    // and the error is logged and kept.
    [[nodiscard]] bool LoadScene(int sceneNumber);
    void RunFrame(float frameSeconds);

    Scene* scene() const { return scene_.get(); }
    int sceneNumber() const { return scene_ ? scene_->number() : -1; }
    bool quitRequested() const { return quit_; }
    const std::string& lastLoadError() const { return lastLoadError_; }

    void RequestSceneLoad(int sceneNumber) override;
    // A scene whose files are not all there yet (a browser still fetching the levels'
    // pictures) is loaded once `ready` says they are; until then the current scene runs on.
    void HoldSceneLoadsUntil(std::function<bool(int sceneNumber)> ready) {
        sceneReady_ = std::move(ready);
    }
    // The player gave up waiting for a held scene: this one is loaded instead, at the end
    // of the next frame if its files are there.
    void ReplaceHeldSceneLoad(int sceneNumber) { pendingLoad_ = sceneNumber; }
    void RequestQuit() override { quit_ = true; }
    SceneObject* BuildTemplate(Scene& scene, const ObjectBlueprint& blueprint) override;

  private:
    void RunPhysics(float frameSeconds);

    EngineServices& services_;
    AssetLibrary& assets_;
    const SceneCatalog& catalog_;
    SceneBuilder builder_;
    PointerRouter router_;
    // The scene's physics world, declared first so that it outlives the scene.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingLoad_;
    std::function<bool(int)> sceneReady_;
    bool quit_ = false;
    std::uint64_t loads_ = 0;  // scene loads tried, the last one's number for its scene
    double accumulator_ = 0.0;
    std::string lastLoadError_;
};

}  // namespace engine
