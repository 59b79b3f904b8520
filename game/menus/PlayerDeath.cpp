#include "game/menus/PlayerDeath.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "game/menus/Destination.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

namespace {
constexpr float kBeforeClosing = 1.0f;
constexpr float kClosing = 1.0f;
}  // namespace

void PlayerDeath::Describe(engine::Schema& schema) {
    schema.Field("sceneClose", sceneClose);
    schema.Field("tryAgainCard", tryAgainCard, engine::Need::Optional);
}

void PlayerDeath::Start() {
    playerObject = CharacterController::FindIn(scene());
}

// A hidden player still counts as present: only its removal (or its absence from the
// scene) ends the attempt.
void PlayerDeath::Update() {
    if (restarting_ || playerObject) return;
    restarting_ = true;
    BeginRestart();
}

// Decided once: an ad that loads after this moment waits for another death.
void PlayerDeath::BeginRestart() {
    StartSequence(Restart(slot().IsLoaded()));
}

engine::Sequence PlayerDeath::Restart(bool showAd) {
    co_await engine::Wait{kBeforeClosing};
    sceneClose->SetTrigger("Close");
    if (tryAgainCard) tryAgainCard->SetActive(true);
    co_await engine::Wait{kClosing};
    if (tryAgainCard) tryAgainCard->SetActive(false);
    if (showAd) {
        slot().ShowInterstitialAd();
    } else {
        Destination::CurrentScene().Go(scene());
    }
}

}  // namespace game
