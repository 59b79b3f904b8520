#include "game/menus/GoGame.hpp"

#include "engine/core/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/menus/ClosingTransition.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

void GoGame::Describe(engine::Schema& schema) {
    schema.Field("gameButton", gameButton);
    schema.Field("sceneClose", sceneClose);
    schema.Handler("Game", [this] { Game(); });
    schema.Handler("Ad", [this] { Ad(); });
}

bool GoGame::CharacterChosen() const {
    return services().store.HasKey(keys::kCharacterType);
}

void GoGame::Game() {
    const Destination target =
        CharacterChosen() ? Destination::CurrentLevel(run_) : Destination::Scene(scenes::kShop);
    target.Go(scene());
}

void GoGame::Ad() {
    if (!CharacterChosen()) {
        StartSequence(
            ClosingTransition(*this, sceneClose, Destination::Scene(scenes::kCharacterChoice)));
    } else if (slot().IsLoaded()) {
        StartSequence(slot().LoadAd(*this, gameButton, sceneClose));
    } else {
        StartSequence(ClosingTransition(*this, sceneClose, Destination::CurrentLevel(run_)));
    }
}

}  // namespace game
