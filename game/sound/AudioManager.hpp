#pragma once
// The scene's sound registry: every sound of the game, effects and music, is played and
// stopped through it by exact name. It plays what it is asked; callers check the
// settings. Callers look it up in the current scene at each call.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.hpp"
#include "engine/scene/Component.hpp"

namespace game {

class Sound;

class AudioManager : public engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

    // Start the first entry with this name from the beginning (restarting it if it sounds).
    void Play(const std::string& name);
    // Stop the first entry with this name; stopping silence does nothing.
    void Stop(const std::string& name);

    // The registry of the current scene, or null.
    static AudioManager* Of(engine::Scene& scene);
    // Play through the current scene's registry, if it has one.
    static void PlayIn(engine::Scene& scene, const std::string& name);
    static void StopIn(engine::Scene& scene, const std::string& name);

  private:
    // A copy of each entry's name with its channel, so the registry needs its entries
    // only while it sets their channels up.
    struct Entry {
        std::string name;
        engine::AudioOutput::Channel source;
    };
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> entries_;
};

}  // namespace game
