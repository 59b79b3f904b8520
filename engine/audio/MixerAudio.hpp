#pragma once
// The real audio output: each channel is one SDL_mixer channel playing a chunk built from
// the clip library's samples. If the device cannot be opened it logs a warning once and
// stays silent, so a machine without sound still runs the game. The device may also be
// opened later (a browser takes a fifth of a second to open one, and plays nothing before
// the first touch anyway): until then every channel is silent, and a looping one that was
// played starts when the device opens.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

struct Mix_Chunk;

namespace engine {

class ClipLibrary;
class Log;

class MixerAudio : public AudioOutput {
  public:
    enum class Opening { Now, Later };
    MixerAudio(ClipLibrary& library, Log& log, Opening opening = Opening::Now);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    Channel CreateChannel(const std::string& label) override;
    void DestroyChannel(Channel channel) override;

    void SetClip(Channel channel, const std::string& clipName) override;
    void SetVolume(Channel channel, float volume) override;
    // Pitch is baked into the chunk by resampling, so it takes effect at the next Play.
    void SetPitch(Channel channel, float pitch) override;
    // Takes effect at the next Play.
    void SetLoop(Channel channel, bool loop) override;

    void Play(Channel channel) override;
    void Stop(Channel channel) override;
    bool IsPlaying(Channel channel) const override;

    void PauseAll() override;
    void ResumeAll() override;

    // From now on a clip that is not made yet is made on a worker thread when a channel is
    // given it, and converted when the channel first plays it.
    void MakeClipsInBackground() { background_ = true; }
    // Opens the device if no try was made yet: the channels made so far get their mixer
    // channels, volumes and chunks, and the looping ones played so far start.
    void OpenDevice();
    // Whether a device is open; without one every call is silent.
    bool DeviceOpen() const { return deviceOpen_; }
    // Sample frames, at the device's rate, of the chunk the channel would play (0: none).
    std::size_t ChunkFrames(Channel channel) const;
    // Distinct (clip, pitch) chunks built so far; channels with the same pair share one.
    std::size_t CachedChunkCount() const { return chunks_.size(); }

  private:
    struct ChannelState {
        std::string label;
        int mixerChannel = -1;
        std::string clipName;
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool loopingUnheard = false;  // played as a loop before the device opened
        Mix_Chunk* chunk = nullptr;
        bool chunkDeferred = false;  // the clip was still being made; converted at Play
    };
    struct CachedChunk;
    using ChunkKey = std::pair<std::string, int>;  // Clip name, pitch in hundredths.

    bool OpenMixer();
    void ApplyVolume(const ChannelState& state);
    ChannelState* Find(Channel channel);
    const ChannelState* Find(Channel channel) const;
    int TakeMixerChannel();
    // `needed`: the chunk is wanted now, even if its clip is still being made.
    void PrepareChunk(ChannelState& state, bool needed = false);
    Mix_Chunk* ChunkFor(const std::string& clipName, int pitchHundredths);
    std::unique_ptr<CachedChunk> BuildChunk(const std::string& clipName, int pitchHundredths);

    ClipLibrary& library_;
    Log& log_;
    bool openingTried_ = false;
    bool audioInitialized_ = false;
    bool paused_ = false;
    bool deviceOpen_ = false;
    bool background_ = false;
    int deviceRate_ = 0;
    std::uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int allocatedMixerChannels_ = 0;
    int nextMixerChannel_ = 0;
    std::vector<int> freeMixerChannels_;
    std::map<Channel, ChannelState> channels_;
    Channel nextChannel_ = 1;
    std::map<ChunkKey, std::unique_ptr<CachedChunk>> chunks_;
};

}  // namespace engine
