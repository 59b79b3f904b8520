#include "game/menus/PlainTransition.hpp"

#include "engine/scene/Schema.hpp"
#include "game/menus/ClosingTransition.hpp"

namespace game {

void PlainTransition::Describe(engine::Schema& schema) {
    schema.Field("sceneClose", sceneClose);
    schema.Handler(kind_.handler, [this] { Go(); });
}

void PlainTransition::Go() {
    StartSequence(ClosingTransition(*this, sceneClose, kind_.destinationAtTap(run_)));
}

}  // namespace game
