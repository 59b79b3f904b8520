/*
 * Exposes a sound's settings to the scene schema and reports the first that fails its check; an
 * empty string means all passed.
 */
#include "game/sound/Sound.hpp"

#include "engine/scene/Schema.hpp"

namespace game {

void Sound::Describe(engine::Schema& schema) {
    schema.Field("name", name);
    schema.Field("clip", clip);
    schema.Field("volume", volume);
    schema.Field("pitch", pitch);
    schema.Field("loop", loop);
}

std::string Sound::CheckFields() const {
    if (name.empty()) return "a sound needs a name";
    // The name is known to be non-empty here, so the message can quote it.
    if (clip.empty()) return "sound '" + name + "' needs a clip";
    if (volume < 0.0f || volume > 1.0f) return "volume must lie between 0 and 1";
    if (pitch < 0.1f || pitch > 3.0f) return "pitch must lie between 0.1 and 3";
    return "";
}

}  // namespace game
