#pragma once
// Where a screen change ends: a fixed scene, the scene of the current level (by `level`
// as it is on arrival), the current scene afresh, or the end of the application.
#include "engine/scene/Scene.hpp"

namespace game {

class Destination {
  public:
    static Destination Scene(int number) { return {Kind::Scene, number}; }
    static Destination CurrentLevel() { return {Kind::CurrentLevel, 0}; }
    static Destination CurrentScene() { return {Kind::CurrentScene, 0}; }
    static Destination Quit() { return {Kind::Quit, 0}; }

    // Asks the scene for the load (or the end of the application).
    void Go(engine::Scene& scene) const;

  private:
    enum class Kind { Scene, CurrentLevel, CurrentScene, Quit };
    Destination(Kind kind, int scene) : kind_(kind), scene_(scene) {}

    Kind kind_;
    int scene_;
};

}  // namespace game
