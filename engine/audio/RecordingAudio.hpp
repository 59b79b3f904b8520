#pragma once
// The silent audio output for headless runs and tests: it keeps every channel's settings
// and records each play and stop as an event, so runs can be checked without a device.
// It never asks the clip library for samples, so nothing is synthesized.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

namespace engine {

class RecordingAudio : public AudioOutput {
  public:
    struct Event {
        int sequence = 0;  // Order of the event since the output was made; no clock.
        std::string label;
        std::string action;  // "play" or "stop"
    };

    struct ChannelState {
        std::string label;
        std::string clipName;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
    };

    Channel CreateChannel(const std::string& label) override;
    void DestroyChannel(Channel channel) override;

    void SetClip(Channel channel, const std::string& clipName) override;
    void SetVolume(Channel channel, float volume) override;
    void SetPitch(Channel channel, float pitch) override;
    void SetLoop(Channel channel, bool loop) override;

    void Play(Channel channel) override;
    void Stop(Channel channel) override;
    // Without a clock a clip never ends by itself: a channel plays from Play until Stop.
    bool IsPlaying(Channel channel) const override;

    void PauseAll() override { paused_ = true; }
    void ResumeAll() override { paused_ = false; }
    bool Paused() const { return paused_; }

    int PlayCount(const std::string& label) const { return CountEvents(label, "play"); }
    int StopCount(const std::string& label) const { return CountEvents(label, "stop"); }
    // How many channels with this label are sounding right now.
    int PlayingCount(const std::string& label) const;
    // The channel's settings, or nullptr for a channel that does not exist.
    const ChannelState* State(Channel channel) const;

    const std::vector<Event>& Events() const { return events_; }
    // Forgets the recorded events; channels and their settings stay, and sequence
    // numbers keep counting so events before and after a clear never share one.
    void Clear() { events_.clear(); }

  private:
    ChannelState* Find(Channel channel);
    void Record(const ChannelState& state, const char* action);
    int CountEvents(const std::string& label, const std::string& action) const;

    std::map<Channel, ChannelState> channels_;
    Channel nextChannel_ = 1;
    std::vector<Event> events_;
    int nextSequence_ = 0;
    bool paused_ = false;
};

}  // namespace engine
