#include "game/player/PlayerPortrait.hpp"

#include "engine/core/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr const char* kFigureFields[kPlayerVariantCount] = {"boy", "girl", "bear", "koala",
                                                            "panda"};
constexpr const char* kButterflyFields[3] = {"redButterfly", "blueButterfly", "yellowButterfly"};

}  // namespace

void PlayerPortrait::Describe(engine::Schema& schema) {
    for (int i = 0; i < kPlayerVariantCount; ++i) schema.Field(kFigureFields[i], figures[i]);
    for (int i = 0; i < 3; ++i) {
        schema.Field(kButterflyFields[i], butterflies[i], engine::Need::Optional);
    }
}

void PlayerPortrait::Awake() {
    Refresh();
}

void PlayerPortrait::OnActiveChanged(bool active) {
    if (active) Refresh();
}

void PlayerPortrait::Refresh() {
    const engine::PreferenceStore& store = services().store;
    const int character = store.HasKey(keys::kCharacterType) ? store.GetInt(keys::kCharacterType)
                                                             : run_.characterType;
    const int shown = static_cast<int>(VariantOf(store, character));
    for (int i = 0; i < kPlayerVariantCount; ++i) {
        if (figures[i]) figures[i]->SetActive(i == shown);
    }
    const int butterfly = EquippedButterfly(store);
    for (int i = 0; i < 3; ++i) {
        if (butterflies[i]) butterflies[i]->SetActive(i + 1 == butterfly);
    }
}

}  // namespace game
