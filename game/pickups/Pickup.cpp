#include "game/pickups/Pickup.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/sound/EffectSound.hpp"

namespace game {

void Pickup::Describe(engine::Schema& schema) {
    schema.Field(kind_.effectField, effect);
}

void Pickup::OnTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    // A player with several colliders can enter in one physics step: a pickup that is
    // already on its way out has been counted.
    if (object().removalPending()) return;
    PlayEffectSound(scene(), kind_.sound);
    scene().Instantiate(effect, object().position());
    ++(run_.*kind_.gathered);
    ++(run_.*kind_.total);
    scene().Remove(object());
}

}  // namespace game
