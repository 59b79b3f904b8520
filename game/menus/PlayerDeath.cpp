#include "game/menus/PlayerDeath.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

namespace {
constexpr const char* kPlayerObjectName = "Character";
constexpr float kBeforeClosing = 1.0f;
constexpr float kClosing = 1.0f;
}  // namespace

void PlayerDeath::Describe(engine::Schema& schema) { schema.Field("sceneClose", sceneClose); }

void PlayerDeath::Awake() {
    if (engine::SceneObject* player = scene().Find(kPlayerObjectName)) {
        playerObject = scene().RefTo(*player);
    }
}

// A hidden player still counts as present: only its removal (or its absence from the
// scene) ends the attempt.
void PlayerDeath::Update() {
    if (restarting_ || playerObject) return;
    restarting_ = true;
    BeginRestart();
}

void PlayerDeath::BeginRestart() { StartSequence(ReloadScene()); }

engine::Sequence PlayerDeath::ReloadScene() {
    co_await engine::Wait{kBeforeClosing};
    sceneClose->SetTrigger("Close");
    co_await engine::Wait{kClosing};
    // The scene the player died in, whatever the saved level says.
    scene().LoadScene(scene().number());
}

}  // namespace game
