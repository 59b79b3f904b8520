#pragma once
// A scene's physics world as the scene sees it: something the engine hands it and it hands
// out, nothing more. The physics layer's PhysicsWorld is the one kind, and takes itself back
// from a scene (PhysicsWorld::Of); the scene names nothing of physics.
namespace engine {

class SceneWorld {
  protected:
    SceneWorld() = default;
    ~SceneWorld() = default;
};

}  // namespace engine
