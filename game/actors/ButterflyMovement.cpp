#include "game/actors/ButterflyMovement.hpp"

#include "engine/core/Math.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void ButterflyMovement::Describe(engine::Schema& schema) {
    schema.Field("speed", speed);
}

void ButterflyMovement::Awake() {
    target = CharacterController::FindIn(scene());
}

void ButterflyMovement::Update() {
    // After the player's final death there is no one to follow until the level reloads.
    const engine::SceneObject* player = target.get();
    if (!player) return;
    const engine::Vec2 from = object().position().xy();
    const engine::Vec2 to = player->position().xy();
    if (engine::Distance(from, to) <= kRestDistance) return;
    const engine::Vec2 next = engine::MoveTowards(from, to, speed * DeltaTime());
    object().SetPosition({next.x, next.y, 0.0f});
}

}  // namespace game
