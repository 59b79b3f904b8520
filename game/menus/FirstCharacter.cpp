#include "game/menus/FirstCharacter.hpp"

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/menus/ClosingTransition.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

namespace {

struct Choice {
    const char* handler;
    int characterType;
};

constexpr Choice kChoices[] = {{"BoyCharacter", 1}, {"GirlCharacter", 2}};
constexpr int kFirstLevel = 1;

}  // namespace

void FirstCharacter::Describe(engine::Schema& schema) {
    schema.Field("sceneClose", sceneClose);
    for (const Choice& choice : kChoices) {
        schema.Handler(choice.handler, [this, &choice] { Select(choice.characterType); });
    }
}

// Always the first level, whatever level was reached before a character was chosen.
void FirstCharacter::Select(int characterType) {
    auto storeChoice = [this, characterType] {
        services().store.SetInt(keys::kCharacterType, characterType);
        // A failed save is logged; the changes stay and go with the next one.
        static_cast<void>(services().store.Save());
    };
    StartSequence(ClosingTransition(
        *this, sceneClose, Destination::Scene(scenes::LevelScene(kFirstLevel)), storeChoice));
}

}  // namespace game
