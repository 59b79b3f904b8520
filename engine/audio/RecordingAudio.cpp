/*
 * Stands in for a sound device by keeping each channel's settings and a log of plays and stops.
 * Play and Stop change a channel's playing flag and pass through Record, and the counting methods
 * read the flags or the log back. No time passes here, so a channel counts as playing until it is
 * stopped or destroyed, even when its clip does not loop. Calls on an unknown channel do nothing.
 */
#include "engine/audio/RecordingAudio.hpp"

#include <algorithm>

namespace engine {

AudioOutput::Channel RecordingAudio::CreateChannel(const std::string& label) {
    Channel channel = nextChannel_++;
    channels_[channel].label = label;
    return channel;
}

void RecordingAudio::DestroyChannel(Channel channel) {
    // Must come before the erase, since Stop needs the channel's state and label to record the
    // event.
    Stop(channel);  // A channel that goes away while sounding is heard to stop.
    channels_.erase(channel);
}

void RecordingAudio::SetClip(Channel channel, const std::string& clipName) {
    if (ChannelState* state = Find(channel)) state->clipName = clipName;
}

void RecordingAudio::SetVolume(Channel channel, float volume) {
    if (ChannelState* state = Find(channel)) state->volume = std::clamp(volume, 0.0f, 1.0f);
}

// Out-of-range values are stored at the nearest limit: a pitch of 5 is kept as 3.
void RecordingAudio::SetPitch(Channel channel, float pitch) {
    if (ChannelState* state = Find(channel)) state->pitch = std::clamp(pitch, 0.1f, 3.0f);
}

void RecordingAudio::SetLoop(Channel channel, bool loop) {
    if (ChannelState* state = Find(channel)) state->loop = loop;
}

// Playing a channel that is already playing records another "play" with no "stop" between them.
void RecordingAudio::Play(Channel channel) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->playing = true;
    Record(*state, "play");
}

void RecordingAudio::Stop(Channel channel) {
    ChannelState* state = Find(channel);
    // Only a playing channel records a "stop", so repeated calls add one event at most.
    if (!state || !state->playing) return;
    state->playing = false;
    Record(*state, "stop");
}

bool RecordingAudio::IsPlaying(Channel channel) const {
    const ChannelState* state = State(channel);
    return state && state->playing;
}

// Channels may share a label, so the result can be above 1.
int RecordingAudio::PlayingCount(const std::string& label) const {
    return static_cast<int>(std::count_if(
        channels_.begin(), channels_.end(),
        [&](const auto& entry) { return entry.second.label == label && entry.second.playing; }));
}

const RecordingAudio::ChannelState* RecordingAudio::State(Channel channel) const {
    auto found = channels_.find(channel);
    return found != channels_.end() ? &found->second : nullptr;
}

RecordingAudio::ChannelState* RecordingAudio::Find(Channel channel) {
    auto found = channels_.find(channel);
    return found != channels_.end() ? &found->second : nullptr;
}

void RecordingAudio::Record(const ChannelState& state, const char* action) {
    // The event carries the label and not the channel number, so channels with the same label
    // cannot be told apart in the log.
    events_.push_back({nextSequence_++, state.label, action});
}

int RecordingAudio::CountEvents(const std::string& label, const std::string& action) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& event) {
        return event.label == label && event.action == action;
    }));
}

}  // namespace engine
