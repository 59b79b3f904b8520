/*
 * Makes the sound registry and its entries available through the component factory under fixed
 * type names.
 */
#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/sound/Sound.hpp"

namespace game {

void RegisterSoundComponents(engine::ComponentFactory& factory) {
    factory.Register<AudioManager>("AudioManager");
    factory.Register<Sound>("Sound");
}

}  // namespace game
