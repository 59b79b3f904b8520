#pragma once
// The two steps that walking enemies and flying birds share: going forward along the
// object's own x axis, and turning about to face the other way.
namespace engine {
class SceneObject;
}

namespace game {

// Moves the object by `distance` world units the way it faces: its own x axis, which
// points left once it has turned about the vertical axis. Its scale does not stretch it.
void MoveForward(engine::SceneObject& object, float distance);

// Faces the object left (−180° about the vertical axis) when `movingRight` holds, else
// right (no rotation at all); the rotation is set outright, whatever it was. Returns the
// new value of `movingRight`.
bool TurnAround(engine::SceneObject& object, bool movingRight);

}  // namespace game
