#include "game/shop/CharacterFigures.hpp"

#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "game/state/ChosenCharacter.hpp"

namespace game {

void CharacterFigures::Describe(engine::Schema& schema) {
    schema.Field("boyFigure", boyFigure);
    schema.Field("girlFigure", girlFigure);
}

void CharacterFigures::Awake() {
    const bool boy = PlaysTheBoy(services().store);
    boyFigure->SetActive(boy);
    girlFigure->SetActive(!boy);
}

}  // namespace game
