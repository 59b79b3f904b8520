#include "game/menus/Destination.hpp"

#include "game/state/SceneNumbers.hpp"

namespace game {

void Destination::Go(engine::Scene& scene) const {
    switch (kind_) {
        case Kind::Scene:
            scene.LoadScene(scene_);
            return;
        case Kind::CurrentLevel:
            scene.LoadScene(scenes::LevelScene(run_->level));
            return;
        case Kind::CurrentScene:
            scene.LoadScene(scene.number());
            return;
        case Kind::Quit:
            scene.Quit();
            return;
    }
}

}  // namespace game
