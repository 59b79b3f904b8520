#include "game/pickups/ScoreCounter.hpp"

#include <string>

#include "engine/scene/Schema.hpp"
#include "engine/ui/UiText.hpp"

namespace game {

void ScoreCounter::Describe(engine::Schema& schema) {
    for (std::size_t i = 0; i < texts.size(); ++i) schema.Field(kind_.textFields[i], texts[i]);
}

void ScoreCounter::Update() {
    const std::string shown = std::to_string(*kind_.value);
    for (const auto& text : texts) {
        if (text) text->SetText(shown);
    }
}

}  // namespace game
