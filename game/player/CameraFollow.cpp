/*
 * Looks up the player once in Awake, then moves its own object to the player's position in each
 * LateUpdate, with x and y clamped to the limits read from the scene fields.
 */
#include "game/player/CameraFollow.hpp"

#include "engine/core/Math.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void CameraFollow::Describe(engine::Schema& schema) {
    schema.Field("xMax", xMax);
    schema.Field("yMax", yMax);
    schema.Field("xMin", xMin);
    schema.Field("yMin", yMin);
}

void CameraFollow::Awake() {
    target = CharacterController::FindIn(scene());
}

void CameraFollow::LateUpdate() {
    // After the player's final death there is nothing to follow: stay put.
    engine::SceneObject* player = target.get();
    if (!player) return;
    const engine::Vec3 at = player->position();
    const float x = engine::Clamp(at.x, xMin, xMax);
    const float y = engine::Clamp(at.y, yMin, yMax);
    // The object's own z is kept, so following never changes its depth.
    object().SetPosition({x, y, object().position().z});
}

}  // namespace game
