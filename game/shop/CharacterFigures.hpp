#pragma once
// A picture drawn on both characters, of which only the player's own shows: the boy when
// "CharacterType" holds 1, the girl otherwise (as a level shows her). The shop's cards wear
// their items on it.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class CharacterFigures : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Awake() override;

    engine::ObjectRef boyFigure;
    engine::ObjectRef girlFigure;
};

}  // namespace game
