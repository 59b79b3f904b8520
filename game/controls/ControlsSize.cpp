#include "game/controls/ControlsSize.hpp"

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

float Scale(int setting) {
    if (setting == 1) return ControlsSize::kSmaller;
    if (setting == 3) return ControlsSize::kLarger;
    return 1.0f;
}

}  // namespace

void ControlsSize::Describe(engine::Schema& schema) {
    schema.Field("leftStick", leftStick);
    schema.Field("rightStick", rightStick);
    schema.Field("leftJump", leftJump);
    schema.Field("rightJump", rightJump);
}

void ControlsSize::Awake() {
    const float scale = Scale(services().store.GetInt(keys::kControlsSize));
    for (const engine::ObjectRef* control : {&leftStick, &rightStick, &leftJump, &rightJump}) {
        const engine::Vec3 was = (*control)->localScale();
        (*control)->SetLocalScale({was.x * scale, was.y * scale, was.z});
    }
}

}  // namespace game
