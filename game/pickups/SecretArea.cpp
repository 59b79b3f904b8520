#include "game/pickups/SecretArea.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Scene.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void SecretArea::OnTriggerEnter(engine::Collider& other) {
    if (found_ || other.object().tag() != "Player") return;
    found_ = true;
    ++run_.gatheredSecrets;
}

int SecretArea::CountIn(engine::Scene& scene) {
    return static_cast<int>(scene.FindComponents<SecretArea>().size());
}

}  // namespace game
