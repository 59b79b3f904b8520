#pragma once
// The player as a picture on a menu or a card: the variant a level would show (an
// equipped bear first, then the chosen character) and the equipped butterfly beside it.
// It follows the store whenever it is shown.
#include <array>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/player/PlayerLook.hpp"
#include "game/state/RunState.hpp"

namespace game {

class PlayerPortrait : public engine::Component {
  public:
    explicit PlayerPortrait(const RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void OnActiveChanged(bool active) override;

    void Refresh();

    // One picture per variant, in the order of PlayerVariant.
    std::array<engine::ObjectRef, kPlayerVariantCount> figures;
    // Optional: the red, blue and yellow butterflies.
    std::array<engine::ObjectRef, 3> butterflies;

  private:
    const RunState& run_;
};

}  // namespace game
