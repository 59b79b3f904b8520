#pragma once
// The engine's audio output: playback channels that each hold one clip.
// The desktop build plays through SDL_mixer; headless runs record what was asked.
#include <string>

namespace engine {

class AudioOutput {
  public:
    using Channel = int;

    virtual ~AudioOutput() = default;

    // `label` names the channel in recordings and logs (the sound's name).
    virtual Channel CreateChannel(const std::string& label) = 0;
    virtual void DestroyChannel(Channel channel) = 0;

    virtual void SetClip(Channel channel, const std::string& clipName) = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;  // 0..1
    virtual void SetPitch(Channel channel, float pitch) = 0;    // 0.1..3
    virtual void SetLoop(Channel channel, bool loop) = 0;

    // Starts the clip from its beginning; a channel that is sounding restarts.
    virtual void Play(Channel channel) = 0;
    // Stops the channel; a channel that is not sounding is left alone.
    virtual void Stop(Channel channel) = 0;
    virtual bool IsPlaying(Channel channel) const = 0;

    // The whole output, for the application going to the background.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace engine
