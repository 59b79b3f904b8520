#include "game/actors/BirdMovement.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/actors/PatrolSteps.hpp"

namespace game {

void BirdMovement::Describe(engine::Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("groundCheck", groundCheck);
    schema.Field("checkRadius", checkRadius);
    schema.Field("whatIsGround", whatIsGround);
}

std::string BirdMovement::CheckFields() const {
    if (checkRadius <= 0.0f) return "checkRadius must be above 0";
    if (whatIsGround.bits == 0) return "whatIsGround names no layer, so it would never turn";
    return "";
}

void BirdMovement::FixedUpdate() {
    const engine::SceneObject* front = groundCheck.get();
    isGrounded = front && engine::PhysicsWorld::Of(scene()).OverlapCircle(
                              front->position().xy(), checkRadius, whatIsGround);
}

void BirdMovement::Update() {
    MoveForward(object(), speed * DeltaTime());
    if (!isGrounded) return;
    movingRight = TurnAround(object(), movingRight);
}

}  // namespace game
