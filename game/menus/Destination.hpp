#pragma once
// Where a screen change ends: a fixed scene, the scene of the current level (by `level`
// as it is on arrival), the current scene afresh, or the end of the application.
#include "engine/scene/Scene.hpp"
#include "game/state/RunState.hpp"

namespace game {

class Destination {
  public:
    static Destination Scene(int number) { return {Kind::Scene, number, nullptr}; }
    static Destination CurrentLevel(const RunState& run) { return {Kind::CurrentLevel, 0, &run}; }
    static Destination CurrentScene() { return {Kind::CurrentScene, 0, nullptr}; }
    static Destination Quit() { return {Kind::Quit, 0, nullptr}; }

    // Asks the scene for the load (or the end of the application).
    void Go(engine::Scene& scene) const;

  private:
    enum class Kind { Scene, CurrentLevel, CurrentScene, Quit };
    Destination(Kind kind, int scene, const RunState* run)
        : kind_(kind), scene_(scene), run_(run) {}

    Kind kind_;
    int scene_;
    const RunState* run_;  // the current level's run, read on arrival
};

}  // namespace game
