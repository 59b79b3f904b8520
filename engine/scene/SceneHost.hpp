#pragma once
// What a scene needs from the engine that runs it: scene changes, quitting, and building
// object trees from templates.
namespace engine {

class Scene;
class SceneObject;
struct ObjectBlueprint;

class SceneHost {
  public:
    virtual ~SceneHost() = default;
    virtual void RequestSceneLoad(int sceneNumber) = 0;
    virtual void RequestQuit() = 0;
    // Builds an object tree from a template; returns its root, or null with a logged error.
    virtual SceneObject* BuildTemplate(Scene& scene, const ObjectBlueprint& blueprint) = 0;
};

}  // namespace engine
