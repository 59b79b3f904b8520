#include "game/menus/ThreeStateSetting.hpp"

#include <algorithm>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/sound/AudioManager.hpp"

namespace game {

void ThreeStateSetting::Describe(engine::Schema& schema) {
    for (std::size_t i = 0; i < kind_.options.size(); ++i) {
        schema.Field(kind_.options[i].field, objects_[i]);
    }
    for (const Option& option : kind_.options) {
        schema.Handler(option.handler, [this, &option] { Store(option.value); });
    }
}

void ThreeStateSetting::Awake() {
    const engine::PreferenceStore& store = services().store;
    Show(store.HasKey(kind_.key) ? store.GetInt(kind_.key) : kind_.shownWhenMissing);
}

void ThreeStateSetting::Store(int value) {
    AudioManager::PlayIn(scene(), "ClickSound");
    Show(value);
    services().store.SetInt(kind_.key, value);
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(services().store.Save());
}

void ThreeStateSetting::Show(int value) {
    const auto& options = kind_.options;
    const bool known = std::any_of(options.begin(), options.end(),
                                   [value](const Option& o) { return o.value == value; });
    if (!known) return;
    for (std::size_t i = 0; i < options.size(); ++i)
        objects_[i]->SetActive(options[i].value == value);
}

}  // namespace game
