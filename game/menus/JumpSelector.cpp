#include "game/menus/JumpSelector.hpp"

#include <algorithm>
#include <iterator>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

struct Option {
    const char* field;
    const char* handler;
    int jumpType;
    engine::ObjectRef JumpSelector::*object;
};

constexpr Option kOptions[] = {
    {"leftButton", "Left", 1, &JumpSelector::leftButton},
    {"rightButton", "Right", 2, &JumpSelector::rightButton},
    {"offButton", "Off", 0, &JumpSelector::offButton},
};
constexpr int kShownWhenMissing = 2;

}  // namespace

void JumpSelector::Describe(engine::Schema& schema) {
    for (const Option& option : kOptions) schema.Field(option.field, this->*option.object);
    for (const Option& option : kOptions) {
        // Capturing the option by reference works because the table has static storage and
        // outlives the handler.
        schema.Handler(option.handler, [this, &option] { Store(option.jumpType); });
    }
}

void JumpSelector::Awake() {
    const engine::PreferenceStore& store = services().store;
    // The key's presence is asked first because 0 is a real setting, the button off; the fallback
    // is shown but not stored.
    Show(store.HasKey(keys::kJumpType) ? store.GetInt(keys::kJumpType) : kShownWhenMissing);
}

void JumpSelector::Store(int jumpType) {
    AudioManager::PlayIn(scene(), "ClickSound");
    Show(jumpType);
    services().store.SetInt(keys::kJumpType, jumpType);
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(services().store.Save());
}

// Unknown values are turned away before the loop, which would otherwise hide all three objects.
// Show(2) activates rightButton and deactivates the other two; Show(7) changes nothing.
void JumpSelector::Show(int jumpType) {
    const bool known = std::any_of(std::begin(kOptions), std::end(kOptions),
                                   [jumpType](const Option& o) { return o.jumpType == jumpType; });
    if (!known) return;
    for (const Option& option : kOptions)
        (this->*option.object)->SetActive(option.jumpType == jumpType);
}

}  // namespace game
