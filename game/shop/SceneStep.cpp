#include "game/shop/SceneStep.hpp"

#include <climits>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "game/menus/ClosingTransition.hpp"

namespace game {

void SceneStep::Describe(engine::Schema& schema) {
    schema.Field("sceneClose", sceneClose);
    schema.Handler(kind_.handler, [this] { Go(); });
}

void SceneStep::Go() {
    StartSequence(ClosingTransition(*this, sceneClose, [this] { Arrive(); }));
}

void SceneStep::Arrive() {
    const int current = scene().number();
    // Tested before the addition, which would overflow at INT_MAX or give scene -1 from 0.
    const bool past = kind_.step > 0 ? current == INT_MAX : current == 0;
    if (past) {
        services().log.Warning(std::string(kind_.component) + " of scene " +
                               std::to_string(current) + " has no neighbour to go to");
        return;
    }
    scene().LoadScene(current + kind_.step);
}

}  // namespace game
