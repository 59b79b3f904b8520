/*
 * Makes the pickup, counter and heart cue components known to the factory, taking the names of the
 * first two from their kind tables.
 */
#include <memory>

#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/pickups/HeartLossCue.hpp"
#include "game/pickups/Pickup.hpp"
#include "game/pickups/ScoreCounter.hpp"

namespace game {

void RegisterPickupComponents(engine::ComponentFactory& factory) {
    factory.Register<HeartLossCue>("HeartLossCue");
    for (const PickupKind& kind : PickupKinds()) {
        // Capturing by reference outlives the loop because the kind is an element of a static
        // table, not a copy.
        factory.Register(kind.component, [&kind] { return std::make_unique<Pickup>(kind); });
    }
    for (const ScoreCounterKind& kind : ScoreCounterKinds()) {
        factory.Register(kind.component, [&kind] { return std::make_unique<ScoreCounter>(kind); });
    }
}

}  // namespace game
