#include "game/menus/ControlsPreview.hpp"

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/UiText.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

// The stored settings as the levels read them: a missing joystick key is the left side,
// a missing jump key the right.
int Setting(const engine::PreferenceStore& store, const char* key, int missing) {
    return store.HasKey(key) ? store.GetInt(key) : missing;
}

void PlaceX(engine::SceneObject& object, float x) {
    const engine::Vec3 at = object.localPosition();
    object.SetLocalPosition({x, at.y, at.z});
}

}  // namespace

void ControlsPreview::Describe(engine::Schema& schema) {
    schema.Field("stick", stick);
    schema.Field("jump", jump);
    schema.Field("note", note);
    schema.Field("cornerX", cornerX);
    schema.Field("sharedShift", sharedShift);
}

// The settings screen's buttons change the keys; the preview follows on the next frame.
void ControlsPreview::Update() {
    const engine::PreferenceStore& store = services().store;
    const float stickSide = Setting(store, keys::kJoystickType, 1) == 1 ? -1.0f : 1.0f;
    const int jumpType = Setting(store, keys::kJumpType, 2);
    const bool hasJump = jumpType == 1 || jumpType == 2;
    const float jumpSide = jumpType == 1 ? -1.0f : 1.0f;
    const bool shared = hasJump && jumpSide == stickSide;
    PlaceX(*stick, stickSide * (cornerX - (shared ? sharedShift : 0.0f)));
    PlaceX(*jump, jumpSide * cornerX);
    jump->SetActive(hasJump);
    note->object().SetActive(jumpType == 0 || shared);
    note->SetText(jumpType == 0 ? "Stick up to jump" : "Stick by the button");
}

}  // namespace game
