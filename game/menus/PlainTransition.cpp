#include "game/menus/PlainTransition.hpp"

#include "engine/device/Platform.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "game/menus/ClosingTransition.hpp"

namespace game {

void PlainTransition::Describe(engine::Schema& schema) {
    schema.Field("sceneClose", sceneClose);
    schema.Handler(kind_.handler, [this] { Go(); });
}

void PlainTransition::Awake() {
    if (kind_.quits && !services().platform.CanQuit()) object().SetActive(false);
}

void PlainTransition::Go() {
    StartSequence(ClosingTransition(*this, sceneClose, kind_.destinationAtTap(run_)));
}

}  // namespace game
