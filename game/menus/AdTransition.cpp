#include "game/menus/AdTransition.hpp"

#include "engine/scene/Schema.hpp"
#include "game/menus/ClosingTransition.hpp"

namespace game {

void AdTransition::Describe(engine::Schema& schema) {
    schema.Field(kind_.buttonField, button);
    schema.Field("sceneClose", sceneClose);
    schema.Handler(kind_.plainHandler, [this] { Plain(); });
    schema.Handler("Ad", [this] { Ad(); });
}

void AdTransition::Plain() {
    StartSequence(ClosingTransition(*this, sceneClose, Destination::Scene(kind_.targetScene)));
}

void AdTransition::Ad() {
    if (slot().IsLoaded()) {
        StartSequence(LoadAd(button, sceneClose));
    } else {
        Plain();
    }
}

}  // namespace game
