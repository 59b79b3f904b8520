/*
 * Maps scene component names to makers; both enemy names make the same class, each with its own
 * table row.
 */
#include <memory>

#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/actors/BirdMovement.hpp"
#include "game/actors/ButterflyMovement.hpp"
#include "game/actors/WalkingEnemy.hpp"

namespace game {

void RegisterActorComponents(engine::ComponentFactory& factory) {
    for (const EnemyKind& kind : EnemyKinds()) {
        // The captured row must outlive the factory; it lives in a static table.
        factory.Register(kind.component, [&kind] { return std::make_unique<WalkingEnemy>(kind); });
    }
    factory.Register<ButterflyMovement>("ButterflyMovement");
    factory.Register<BirdMovement>("BirdMovement");
}

}  // namespace game
