/*
 * Spawns six effect templates at the flag's own position whenever a collider tagged "Player"
 * enters.
 */
#include "game/player/Flag.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void Flag::Describe(engine::Schema& schema) {
    schema.Field("PS1", PS1);
    schema.Field("PS2", PS2);
    schema.Field("PS3", PS3);
    schema.Field("PS4", PS4);
    schema.Field("PS5", PS5);
    schema.Field("PS6", PS6);
}

void Flag::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    const engine::Vec3 at = object().position();
    // The list holds pointers, so the loop visits six separately named fields without copying
    // them.
    for (const engine::TemplateRef* effect : {&PS1, &PS2, &PS3, &PS4, &PS5, &PS6}) {
        scene().Instantiate(*effect, at);
    }
}

}  // namespace game
