#include "game/actors/WalkingEnemy.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/actors/PatrolSteps.hpp"
#include "game/platform/Buzz.hpp"
#include "game/player/CameraShake.hpp"
#include "game/sound/EffectSound.hpp"

namespace game {

void WalkingEnemy::Describe(engine::Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("pathCheck", pathCheck);
    schema.Field("headCheck", headCheck);
    schema.Field("whatIsPlayer", whatIsPlayer);
    schema.Field("whatIsPath", whatIsPath);
    schema.Field("checkRadius", checkRadius);
    // These two names come from the kind's table row, so a skeleton's scene fields differ from a
    // zombie's while the members are shared.
    schema.Field(kind_.effectField, effect);
    schema.Field(kind_.bodyField, deadBody);
}

std::string WalkingEnemy::CheckFields() const {
    if (checkRadius <= 0.0f) return "checkRadius must be above 0";
    if (whatIsPath.bits == 0) return "whatIsPath names no layer, so it would never find ground";
    if (whatIsPlayer.bits == 0) return "whatIsPlayer names no layer, so it could never be stomped";
    return "";
}

void WalkingEnemy::Awake() {
    lineY_ = object().position().y;
    shake = CameraShake::FindIn(scene());
    if (shake) return;
    services().log.Warning(std::string(kind_.component) + " on '" + object().name() +
                           "': the scene has no object tagged \"Shake\" with a CameraShake, so "
                           "its death will not shake the camera");
}

// A missing point counts as no overlap: without pathCheck the enemy turns about every frame,
// without headCheck it cannot be stomped.
bool WalkingEnemy::Overlaps(const engine::ObjectRef& point, engine::LayerMask mask) {
    const engine::SceneObject* at = point.get();
    return at && scene().physics().OverlapCircle(at->position().xy(), checkRadius, mask);
}

void WalkingEnemy::FixedUpdate() {
    onPath = Overlaps(pathCheck, whatIsPath);
    onHead = Overlaps(headCheck, whatIsPlayer);
}

void WalkingEnemy::Update() {
    if (onHead) Hurt();
    MoveForward(object(), speed * DeltaTime());
    Bob();
    if (onPath) return;
    movingRight = TurnAround(object(), movingRight);
}

void WalkingEnemy::Bob() {
    if (kind_.bobHeight <= 0.0f) return;
    bobClock_ += DeltaTime();
    constexpr float kTurn = 6.2831853f;
    const engine::Vec3 at = object().position();
    object().SetPosition(
        {at.x, lineY_ + kind_.bobHeight * std::sin(kTurn * bobClock_ / kind_.bobSeconds), at.z});
}

void WalkingEnemy::Hurt() {
    // The removal takes effect at the end of the frame; what it leaves behind comes now.
    scene().Remove(object());
    PlayEffectSound(scene(), "DeathSound");
    Buzz(scene());
    const engine::Vec3 at = object().position();
    scene().Instantiate(deadBody, at);
    scene().Instantiate(effect, at);
    if (shake) shake->ShakeCam();
}

}  // namespace game
