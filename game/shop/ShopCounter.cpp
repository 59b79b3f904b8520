#include "game/shop/ShopCounter.hpp"

#include <string>

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/UiText.hpp"

namespace game {

void ShopCounter::Describe(engine::Schema& schema) {
    schema.Field("text", text);
}

void ShopCounter::Update() {
    text->SetText(std::to_string(services().store.GetInt(kind_.key)));
}

}  // namespace game
