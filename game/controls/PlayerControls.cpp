#include "game/controls/PlayerControls.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

engine::ComponentRef<PlayerControls> PlayerControls::FindIn(engine::Scene& scene) {
    engine::SceneObject* holder = scene.Find("PlayerControls");
    PlayerControls* found = holder ? holder->GetComponent<PlayerControls>() : nullptr;
    if (!found) return {};
    return {scene.RefTo(*holder), found};
}

void PlayerControls::Describe(engine::Schema& schema) {
    schema.Field("leftJoystick", leftJoystick);
    schema.Field("rightJoystick", rightJoystick);
    schema.Field("leftObject", leftObject);
    schema.Field("rightObject", rightObject);
    schema.Field("jumpLeft", jumpLeft);
    schema.Field("jumpRight", jumpRight);
    schema.Field("leftLevel", leftLevel);
    schema.Field("rightLevel", rightLevel);
    schema.Field("middleLevel", middleLevel);
    schema.Handler("Jump", [this] { Jump(); });
}

// The settings are read once, here: they cannot change while a level plays.
void PlayerControls::Awake() {
    LayOutJoystick();
    LayOutJumpButtons();
}

void PlayerControls::LayOutJoystick() {
    engine::PreferenceStore& store = services().store;
    if (!store.HasKey(keys::kJoystickType)) store.SetInt(keys::kJoystickType, 1);
    const bool left = store.GetInt(keys::kJoystickType) == 1;
    stick_ = left ? leftJoystick : rightJoystick;
    Show(leftObject, left);
    Show(rightObject, !left);
    // The level number takes the side the joystick leaves free.
    Show(leftLevel, !left);
    Show(rightLevel, left);
    Show(middleLevel, false);
}

void PlayerControls::LayOutJumpButtons() {
    engine::PreferenceStore& store = services().store;
    if (!store.HasKey(keys::kJumpType)) store.SetInt(keys::kJumpType, 2);
    const int jumpType = store.GetInt(keys::kJumpType);
    // Without a jump button, pushing the stick up jumps.
    stickJumps_ = jumpType == 0;
    if (jumpType == 0) {
        Show(jumpLeft, false);
        Show(jumpRight, false);
        return;
    }
    if (jumpType != 1 && jumpType != 2) return;
    Show(jumpLeft, jumpType == 1);
    Show(jumpRight, jumpType == 2);
    Show(leftLevel, false);
    Show(rightLevel, false);
    Show(middleLevel, true);
}

void PlayerControls::Drive(const engine::ObjectRef& holder, Character& character) {
    character_ = {holder, &character};
}

ControllerTick PlayerControls::Read() const {
    const engine::Vec2 axes = stick_ ? stick_->Axes() : engine::Vec2{};
    ControllerTick tick{axes.x, std::nullopt};
    if (stickJumps_) tick.climb = axes.y;
    return tick;
}

void PlayerControls::Jump() {
    if (character_) character_->Jump();
}

}  // namespace game
