#include "game/elements/Spring.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Schema.hpp"
#include "game/sound/EffectSound.hpp"

namespace game {

void Spring::Describe(engine::Schema& schema) {
    schema.Field("launchSpeed", launchSpeed);
}

std::string Spring::CheckFields() const {
    if (launchSpeed <= 0.0f) return "launchSpeed must be above 0";
    return "";
}

void Spring::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    auto* body = other.object().GetComponent<engine::RigidBody>();
    if (!body) return;
    // The horizontal speed is the player's own; only the rise is the spring's.
    body->SetVelocity({body->velocity().x, launchSpeed});
    PlayEffectSound(scene(), "SpringSound");
    sprung_.Cancel();
    sprung_ = StartSequence(ShowSprung());
}

engine::Sequence Spring::ShowSprung() {
    auto* sprite = object().GetComponent<engine::Sprite>();
    if (sprite) sprite->SetFrame(kSprungFrame);
    co_await engine::Wait{kSprungSeconds};
    if (sprite) sprite->SetFrame(kRestFrame);
}

}  // namespace game
