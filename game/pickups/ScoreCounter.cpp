#include "game/pickups/ScoreCounter.hpp"

#include <string>

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void ScoreCounter::Describe(engine::Schema& schema) {
    for (std::size_t i = 0; i < texts.size(); ++i) schema.Field(kind_.textFields[i], texts[i]);
}

void ScoreCounter::Awake() {
    player_ = CharacterController::FindIn(scene());
    // Kept apart from the reference: an empty player_ alone could not tell a lost player from a
    // scene that began without one, where the counter must keep updating.
    hadPlayer_ = static_cast<bool>(player_);
}

bool ScoreCounter::Holding() const {
    return hadPlayer_ && (!player_ || player_->removalPending());
}

void ScoreCounter::Update() {
    if (Holding()) return;
    const std::string shown = std::to_string(run_.*kind_.value);
    for (const auto& text : texts) {
        if (text) text->SetText(shown);
    }
}

}  // namespace game
