/*
 * Moves and turns a patrolling object in the plane, leaving its depth unchanged.
 */
#include "game/actors/PatrolSteps.hpp"

#include "engine/scene/SceneObject.hpp"

namespace game {

void MoveForward(engine::SceneObject& object, float distance) {
    const engine::Vec2 axis = object.WorldTransform().axisX;
    const float length = axis.Length();
    // A zero-length axis has no direction and cannot be divided by.
    if (length == 0.0f) return;
    const engine::Vec3 at = object.position();
    // With axis (2, 0) and distance 3 the step is (2, 0) * 1.5, or (3, 0).
    const engine::Vec2 step = axis * (distance / length);
    object.SetPosition({at.x + step.x, at.y + step.y, at.z});
}

bool TurnAround(engine::SceneObject& object, bool movingRight) {
    object.SetLocalRotation(movingRight ? engine::Vec3{0.0f, -180.0f, 0.0f} : engine::Vec3{});
    return !movingRight;
}

}  // namespace game
