#include "game/player/Checkpoint.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

void Checkpoint::Describe(engine::Schema& schema) {
    schema.Field("raisePS", raisePS, engine::Need::Optional);
}

void Checkpoint::Awake() {
    ShowRaised(IsStoredRespawnPoint());
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    engine::PreferenceStore& store = services().store;
    const engine::Vec3 at = object().position();
    if (raisePS && !IsStoredRespawnPoint()) scene().Instantiate(raisePS, at);
    store.SetFloat(keys::kCheckpointX, at.x);
    store.SetFloat(keys::kCheckpointY, at.y);
    store.SetInt(keys::kCheckpointLevel, run_.level);
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(store.Save());
    ShowRaised(true);
}

bool Checkpoint::IsStoredRespawnPoint() const {
    const engine::PreferenceStore& store = services().store;
    const engine::Vec3 at = object().position();
    return store.HasKey(keys::kCheckpointLevel) &&
           store.GetInt(keys::kCheckpointLevel) == run_.level &&
           store.GetFloat(keys::kCheckpointX) == at.x && store.GetFloat(keys::kCheckpointY) == at.y;
}

void Checkpoint::ShowRaised(bool raised) {
    if (auto* sprite = object().GetComponent<engine::Sprite>()) {
        sprite->SetFrame(raised ? kRaisedFrame : kLoweredFrame);
    }
}

}  // namespace game
