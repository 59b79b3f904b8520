#include "game/elements/MovingPlatform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void MovingPlatform::Describe(engine::Schema& schema) {
    schema.Field("travelX", travelX);
    schema.Field("travelY", travelY);
    schema.Field("speed", speed);
    schema.Field("pause", pause);
    schema.Field("phase", phase);
}

std::string MovingPlatform::CheckFields() const {
    if (speed <= 0.0f) return "speed must be above 0";
    if (pause < 0.0f || phase < 0.0f) return "pause and phase cannot be negative";
    if (travelX == 0.0f && travelY == 0.0f)
        return "travelX and travelY are both 0: it would not move";
    return "";
}

void MovingPlatform::Awake() {
    body_ = object().GetComponent<engine::RigidBody>();
    collider_ = object().GetComponent<engine::Collider>();
    if (body_) start_ = body_->position();
    clock_ = phase;
    if (body_ && collider_) {
        body_->SetPosition(start_ + OffsetAt(clock_));
        return;
    }
    body_ = nullptr;
    services().log.Warning(
        "MovingPlatform on '" + object().name() +
        "' needs a kinematic RigidBody and a Collider on its object; it stays put");
}

engine::Vec2 MovingPlatform::OffsetAt(float seconds) const {
    const engine::Vec2 travel{travelX, travelY};
    const float travelSeconds = travel.Length() / speed;
    const float period = 2.0f * (travelSeconds + pause);
    // Rest at the start, go, rest at the far end, come back.
    const float t = std::fmod(seconds, period);
    float along = 0.0f;
    if (t < pause) {
        along = 0.0f;
    } else if (t < pause + travelSeconds) {
        along = (t - pause) / travelSeconds;
    } else if (t < 2.0f * pause + travelSeconds) {
        along = 1.0f;
    } else {
        along = 1.0f - (t - 2.0f * pause - travelSeconds) / travelSeconds;
    }
    return travel * std::clamp(along, 0.0f, 1.0f);
}

void MovingPlatform::FixedUpdate() {
    if (!body_) return;
    constexpr float kStep = engine::Engine::kFixedStepSeconds;
    const engine::Vec2 next = start_ + OffsetAt(clock_ + kStep);
    // Coming down onto someone under it, it waits: a lift never crushes her.
    if (next.y < body_->position().y && Blocked()) {
        body_->SetVelocity({});
        return;
    }
    clock_ += kStep;
    const engine::Vec2 velocity = (next - body_->position()) * (1.0f / kStep);
    body_->SetVelocity(velocity);
    Carry(velocity, kStep);
}

bool MovingPlatform::Blocked() const {
    return !collider_->BodiesTouching(engine::Collider::Side::Below).empty();
}

void MovingPlatform::Carry(engine::Vec2 velocity, float seconds) const {
    // A rider rising faster than the platform has jumped; on the way up Box2D lifts her.
    constexpr float kJumping = 0.5f;
    for (engine::RigidBody* rider : collider_->BodiesTouching(engine::Collider::Side::Above)) {
        rider->ShiftBy({velocity.x * seconds, 0.0f});
        const engine::Vec2 own = rider->velocity();
        if (velocity.y < 0.0f && own.y <= kJumping) {
            rider->SetVelocity({own.x, std::min(own.y, velocity.y)});
        }
    }
}

}  // namespace game
