/*
 * Ties the player component types to the names under which the factory knows them. The names are
 * plain strings, independent of the C++ class names, so renaming a class does not change them, and
 * whatever asks the factory for a component by name depends on them.
 */
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CameraShake.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/Checkpoint.hpp"
#include "game/player/ControlsHint.hpp"
#include "game/player/Flag.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/player/PlayerOverlay.hpp"

namespace game {

void RegisterPlayerComponents(engine::ComponentFactory& factory) {
    factory.Register<CameraFollow>("CameraFollow");
    factory.Register<CameraShake>("CameraShake");
    factory.Register<CharacterController>("CharacterController");
    factory.Register<Checkpoint>("Checkpoint");
    factory.Register<ControlsHint>("ControlsHint");
    factory.Register<Flag>("Flag");
    factory.Register<LevelCompleteCard>("LevelCompleteCard");
    factory.Register<PlayerOverlay>("PlayerOverlay");
}

}  // namespace game
