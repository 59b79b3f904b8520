#pragma once
// The game's sounds, all synthesized by our own code: the UI click, the pickups (coin,
// diamond, heart), the player's death, the spring and the looping level music.
namespace engine {
class ClipLibrary;
}

namespace game {

// Registers "click", "coin", "diamond", "heart", "death", "spring" and "music". Nothing is
// synthesized here; the library makes each clip the first time an output needs it.
void RegisterSynthesizedClips(engine::ClipLibrary& library);

}  // namespace game
