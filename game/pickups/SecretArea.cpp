#include "game/pickups/SecretArea.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

int SecretArea::CountIn(engine::Scene& scene) {
    return static_cast<int>(scene.FindComponents<SecretArea>().size());
}

void SecretArea::Describe(engine::Schema& schema) {
    schema.Field("cue", cue, engine::Need::Optional);
}

void SecretArea::OnTriggerEnter(engine::Collider& other) {
    if (found_ || other.object().tag() != "Player") return;
    found_ = true;
    ++run_.gatheredSecrets;
    if (cue) scene().Instantiate(cue, object().position());
}

}  // namespace game
