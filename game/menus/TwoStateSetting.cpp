#include "game/menus/TwoStateSetting.hpp"

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

void TwoStateSetting::Describe(engine::Schema& schema) {
    schema.Field(kind_.fieldA, a);
    schema.Field(kind_.fieldB, b);
    schema.Handler(kind_.handlerStoringOne, [this] { Store(1); });
    schema.Handler(kind_.handlerStoringTwo, [this] { Store(2); });
}

void TwoStateSetting::Awake() {
    if (kind_.missingShowsNeither && !services().store.HasKey(kind_.key)) {
        a->SetActive(false);
        b->SetActive(false);
        return;
    }
    Show(OneOrMissing(services().store, kind_.key));
}

void TwoStateSetting::Store(int value) {
    AudioManager::PlayIn(scene(), "ClickSound");
    // Store(2) makes this false: b is shown, a is hidden, and 2 goes under the key.
    Show(value == 1);
    services().store.SetInt(kind_.key, value);
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(services().store.Save());
}

void TwoStateSetting::Show(bool showA) {
    a->SetActive(showA);
    b->SetActive(!showA);
}

}  // namespace game
