#include "engine/runtime/Engine.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/runtime/SceneCatalog.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

Engine::Engine(EngineServices& services, const ComponentFactory& factory, AssetLibrary& assets,
               const SceneCatalog& catalog)
    : services_(services),
      assets_(assets),
      catalog_(catalog),
      builder_(factory, assets, services.layers) {}

Engine::~Engine() {
    if (scene_) scene_->End();
    scene_.reset();
}

bool Engine::LoadScene(int sceneNumber) {
    const auto file = catalog_.FileFor(sceneNumber);
    // The world is declared first, so that a scene that fails to build goes before it.
    auto nextPhysics = std::make_unique<PhysicsWorld>();
    std::unique_ptr<Scene> next;
    try {
        if (!file) throw LoadError("there is no scene number " + std::to_string(sceneNumber));
        const auto made = catalog_.MadeMap(sceneNumber, assets_);
        auto description = made ? assets_.SceneFromMap(*file, *made) : assets_.Scene(*file);
        next = std::make_unique<Scene>(sceneNumber, services_, *this, *nextPhysics);
        next->SetBackground(description->background);
        builder_.BuildScene(*next, *description);
    } catch (const LoadError& error) {
        lastLoadError_ =
            "scene " + std::to_string(sceneNumber) + " cannot be loaded: " + error.what();
        services_.log.Error(lastLoadError_);
        return false;
    }
    if (scene_) scene_->End();
    scene_.reset();
    physics_ = std::move(nextPhysics);
    scene_ = std::move(next);
    router_.Reset();
    accumulator_ = 0.0;
    lastLoadError_.clear();
    scene_->AwakeObjectsFrom(0);
    return true;
}

void Engine::RequestSceneLoad(int sceneNumber) {
    // The first load asked for in a frame wins: it ends the screen that asked again.
    if (!pendingLoad_) pendingLoad_ = sceneNumber;
}

SceneObject* Engine::BuildTemplate(Scene& scene, const ObjectBlueprint& blueprint) {
    try {
        return &builder_.BuildTemplate(scene, blueprint);
    } catch (const LoadError& error) {
        services_.log.Error(std::string("cannot create from template: ") + error.what());
        return nullptr;
    }
}

void Engine::RunPhysics(float frameSeconds) {
    PhysicsWorld& physics = scene_->physics();
    physics.RestorePhysicsPoses();
    accumulator_ += frameSeconds;
    // A hair of slack so that 1/60 s frames add up to whole steps as they should.
    while (accumulator_ + 1e-7 >= kFixedStepSeconds) {
        scene_->RunFixedUpdate();
        physics.Step(kFixedStepSeconds);
        physics.DeliverTriggerEvents();
        accumulator_ = std::max(0.0, accumulator_ - kFixedStepSeconds);
    }
    physics.Interpolate(static_cast<float>(std::min(1.0, accumulator_ / kFixedStepSeconds)));
}

void Engine::RunFrame(float frameSeconds) {
    if (!scene_ || quit_) return;
    const float dt = std::clamp(frameSeconds, 0.0f, kMaxFrameSeconds);
    services_.input.AdvanceTouchFade(dt);
    scene_->BeginFrame(dt);
    router_.Route(*scene_, services_.input, services_.log);
    if (!scene_->paused()) RunPhysics(dt);
    scene_->RunUpdate();
    scene_->RunDueCalls();
    scene_->RunLateUpdate();
    scene_->FlushRemovals();
    if (pendingLoad_) {
        const int next = *pendingLoad_;
        pendingLoad_.reset();
        // One that cannot be loaded leaves the current scene running; the error is logged.
        static_cast<void>(LoadScene(next));
    }
}

}  // namespace engine
