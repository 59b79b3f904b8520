/*
 * Turns the Sound components on the object's children into audio channels and plays or stops them
 * by name. Awake creates one channel per sound, Find looks up the name for Play and Stop, and
 * OnDestroy releases the channels. The static helpers do nothing in a scene without a registry.
 */
#include "game/sound/AudioManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "game/sound/Sound.hpp"

namespace game {

void AudioManager::Awake() {
    engine::AudioOutput& audio = services().audio;
    for (engine::SceneObject* child : object().children()) {
        Sound* sound = child->GetComponent<Sound>();
        if (!sound) continue;
        const engine::AudioOutput::Channel source = audio.CreateChannel(sound->name);
        audio.SetClip(source, sound->clip);
        audio.SetVolume(source, sound->volume);
        audio.SetPitch(source, sound->pitch);
        audio.SetLoop(source, sound->loop);
        // Entries keep child order and Find returns the first match, so of two sounds with one
        // name only the first can be played.
        entries_.push_back({sound->name, source});
    }
}

void AudioManager::OnDestroy() {
    // Sounds end with their scene.
    for (const Entry& entry : entries_) services().audio.DestroyChannel(entry.source);
    // Without this, later calls would find names whose channels are gone.
    entries_.clear();
}

const AudioManager::Entry* AudioManager::Find(const std::string& name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    if (const Entry* entry = Find(name)) {
        services().audio.Play(entry->source);
    } else {
        services().log.Warning("no sound named '" + name + "' in this scene");
    }
}

void AudioManager::Stop(const std::string& name) {
    if (const Entry* entry = Find(name)) services().audio.Stop(entry->source);
}

AudioManager* AudioManager::Of(engine::Scene& scene) {
    return scene.FindComponent<AudioManager>();
}

void AudioManager::PlayIn(engine::Scene& scene, const std::string& name) {
    if (AudioManager* registry = Of(scene)) registry->Play(name);
}

void AudioManager::StopIn(engine::Scene& scene, const std::string& name) {
    if (AudioManager* registry = Of(scene)) registry->Stop(name);
}

}  // namespace game
