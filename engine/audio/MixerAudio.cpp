#include "engine/audio/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;  // Small, so effects start without lag.
constexpr int kFullMixerVolume = MIX_MAX_VOLUME;
// A clip this long (the music) is let go once converted: it is played at one pitch, and its
// samples would stay beside the chunk's.
constexpr float kLongClipSeconds = 5.0f;
// Sample frames converted at a time when the rate stays the same.
constexpr std::size_t kConvertBlockFrames = 16384;

// The clip's samples converted by `convert` into `out`. Without a change of rate every
// sample converts on its own, so a long clip (the music) goes through in blocks and the
// converter's room to grow (several times the clip) is never needed all at once; a
// resampled clip goes whole, which keeps its last moments.
bool ConvertClip(SDL_AudioCVT& convert, const std::vector<std::int16_t>& samples,
                 std::vector<Uint8>& out) {
    const auto* bytes = reinterpret_cast<const Uint8*>(samples.data());
    const std::size_t length = samples.size() * sizeof(samples[0]);
    const std::size_t block =
        convert.rate_incr == 1.0 ? kConvertBlockFrames * sizeof(samples[0]) : length;
    std::vector<Uint8> converting;
    out.clear();
    out.reserve(
        static_cast<std::size_t>(std::ceil(static_cast<double>(length) * convert.len_ratio)));
    for (std::size_t at = 0; at < length; at += block) {
        const std::size_t piece = std::min(block, length - at);
        converting.assign(bytes + at, bytes + at + piece);
        converting.resize(piece * static_cast<std::size_t>(convert.len_mult));
        convert.buf = converting.data();
        convert.len = static_cast<int>(piece);
        if (SDL_ConvertAudio(&convert) < 0) return false;
        out.insert(out.end(), converting.begin(), converting.begin() + convert.len_cvt);
    }
    out.shrink_to_fit();
    return true;
}

// The sound libraries below SDL (ALSA, PulseAudio) print their own lines on stderr when a
// machine has no sound device; while the device opens, those go nowhere and the game says
// once, in its own words, that it runs silent.
class HushedStderr {
  public:
    HushedStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~HushedStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;

  private:
    int saved_ = -1;
};

int PitchHundredths(float pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100.0f));
}
}  // namespace

// A chunk and the converted samples it points into (SDL_mixer does not own them).
struct MixerAudio::CachedChunk {
    std::vector<Uint8> audio;
    Mix_Chunk* chunk = nullptr;

    ~CachedChunk() {
        if (chunk) Mix_FreeChunk(chunk);  // Also halts any channel still playing it.
    }
};

MixerAudio::MixerAudio(ClipLibrary& library, Log& log, Opening opening)
    : library_(library), log_(log) {
    if (opening == Opening::Now) OpenDevice();
}

MixerAudio::~MixerAudio() {
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioInitialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::OpenDevice() {
    if (openingTried_) return;
    openingTried_ = true;
    if (!OpenMixer()) return;
    for (auto& [channel, state] : channels_) {
        state.mixerChannel = TakeMixerChannel();
        ApplyVolume(state);
        if (!state.clipName.empty()) PrepareChunk(state);
        if (state.loopingUnheard) Play(channel);
    }
    if (paused_) Mix_Pause(-1);
}

bool MixerAudio::OpenMixer() {
    std::string problem;
    {
        HushedStderr hushed;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = std::string("cannot start SDL audio: ") + SDL_GetError();
        } else {
            audioInitialized_ = true;
            if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) !=
                0) {
                problem = std::string("no sound device: ") + Mix_GetError();
            }
        }
    }
    if (!problem.empty()) {
        log_.Warning("audio: " + problem + "; the game runs silent");
        return false;
    }
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    allocatedMixerChannels_ = Mix_AllocateChannels(-1);
    deviceOpen_ = true;
    return true;
}

AudioOutput::Channel MixerAudio::CreateChannel(const std::string& label) {
    Channel channel = nextChannel_++;
    ChannelState& state = channels_[channel];
    state.label = label;
    if (deviceOpen_) state.mixerChannel = TakeMixerChannel();
    return channel;
}

int MixerAudio::TakeMixerChannel() {
    int mixerChannel;
    if (!freeMixerChannels_.empty()) {
        mixerChannel = freeMixerChannels_.back();
        freeMixerChannels_.pop_back();
    } else {
        mixerChannel = nextMixerChannel_++;
        if (mixerChannel >= allocatedMixerChannels_) {
            allocatedMixerChannels_ =
                Mix_AllocateChannels(std::max(mixerChannel + 1, 2 * allocatedMixerChannels_));
        }
    }
    Mix_Volume(mixerChannel, kFullMixerVolume);
    return mixerChannel;
}

void MixerAudio::DestroyChannel(Channel channel) {
    ChannelState* state = Find(channel);
    if (!state) return;
    if (state->mixerChannel >= 0) {
        Mix_HaltChannel(state->mixerChannel);
        freeMixerChannels_.push_back(state->mixerChannel);
    }
    channels_.erase(channel);
}

void MixerAudio::SetClip(Channel channel, const std::string& clipName) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->clipName = clipName;
    PrepareChunk(*state);
}

void MixerAudio::SetVolume(Channel channel, float volume) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->volume = volume;
    ApplyVolume(*state);
}

void MixerAudio::ApplyVolume(const ChannelState& state) {
    if (state.mixerChannel < 0) return;
    Mix_Volume(
        state.mixerChannel,
        static_cast<int>(std::lround(std::clamp(state.volume, 0.0f, 1.0f) * kFullMixerVolume)));
}

void MixerAudio::SetPitch(Channel channel, float pitch) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->pitch = pitch;
    if (!state->clipName.empty()) PrepareChunk(*state);
}

void MixerAudio::SetLoop(Channel channel, bool loop) {
    if (ChannelState* state = Find(channel)) state->loop = loop;
}

void MixerAudio::Play(Channel channel) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->loopingUnheard = !deviceOpen_ && state->loop;
    if (state->mixerChannel < 0) return;
    if (state->chunkDeferred) PrepareChunk(*state, true);
    Mix_HaltChannel(state->mixerChannel);
    if (!state->chunk) return;  // No clip or an unknown one: silence.
    if (Mix_PlayChannel(state->mixerChannel, state->chunk, state->loop ? -1 : 0) < 0) {
        log_.Warning("audio: cannot play '" + state->label + "' (" + Mix_GetError() + ")");
    }
}

void MixerAudio::Stop(Channel channel) {
    ChannelState* state = Find(channel);
    if (!state) return;
    state->loopingUnheard = false;
    if (state->mixerChannel >= 0) Mix_HaltChannel(state->mixerChannel);
}

bool MixerAudio::IsPlaying(Channel channel) const {
    const ChannelState* state = Find(channel);
    return state && state->mixerChannel >= 0 && Mix_Playing(state->mixerChannel) != 0;
}

void MixerAudio::PauseAll() {
    paused_ = true;
    if (deviceOpen_) Mix_Pause(-1);
}

void MixerAudio::ResumeAll() {
    paused_ = false;
    if (deviceOpen_) Mix_Resume(-1);
}

std::size_t MixerAudio::ChunkFrames(Channel channel) const {
    const ChannelState* state = Find(channel);
    if (!state || !state->chunk) return 0;
    std::size_t frameBytes = SDL_AUDIO_BITSIZE(deviceFormat_) / 8 * deviceChannels_;
    return state->chunk->alen / frameBytes;
}

MixerAudio::ChannelState* MixerAudio::Find(Channel channel) {
    auto found = channels_.find(channel);
    return found != channels_.end() ? &found->second : nullptr;
}

const MixerAudio::ChannelState* MixerAudio::Find(Channel channel) const {
    auto found = channels_.find(channel);
    return found != channels_.end() ? &found->second : nullptr;
}

void MixerAudio::PrepareChunk(ChannelState& state, bool needed) {
    // A clip still being made is converted when it is first played, so that setting up a
    // scene never waits for it.
    state.chunkDeferred =
        deviceOpen_ && background_ && !needed && !library_.MakeInBackground(state.clipName);
    // Without a device nothing is converted, so silent runs synthesize nothing.
    state.chunk = deviceOpen_ && !state.chunkDeferred
                      ? ChunkFor(state.clipName, PitchHundredths(state.pitch))
                      : nullptr;
}

Mix_Chunk* MixerAudio::ChunkFor(const std::string& clipName, int pitchHundredths) {
    ChunkKey key{clipName, pitchHundredths};
    auto cached = chunks_.find(key);
    if (cached != chunks_.end()) return cached->second->chunk;
    if (!library_.Has(clipName)) {
        log_.Warning("audio: no clip named '" + clipName + "'; its channel stays silent");
        return nullptr;
    }
    std::unique_ptr<CachedChunk> built = BuildChunk(clipName, pitchHundredths);
    if (!built) return nullptr;
    return chunks_.emplace(key, std::move(built)).first->second->chunk;
}

// Converts the mono 16-bit clip to the device's format with SDL's converter. Pitch is
// applied by telling SDL the clip runs at a rate scaled by the pitch: higher pitch, fewer
// frames at the device rate. (SDL_AudioCVT works on the whole clip at once, so unlike an
// audio stream it keeps the clip's last moments.)
std::unique_ptr<MixerAudio::CachedChunk> MixerAudio::BuildChunk(const std::string& clipName,
                                                                int pitchHundredths) {
    const AudioClip& clip = library_.Get(clipName);
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        log_.Warning("audio: clip '" + clipName + "' has no samples; its channel stays silent");
        return nullptr;
    }
    const int sourceRate =
        static_cast<int>(std::lround(clip.sampleRate * (pitchHundredths / 100.0)));
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, sourceRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        log_.Warning("audio: cannot convert clip '" + clipName + "' (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto built = std::make_unique<CachedChunk>();
    if (!ConvertClip(convert, clip.samples, built->audio)) {
        log_.Warning("audio: cannot convert clip '" + clipName + "' (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (clip.DurationSeconds() >= kLongClipSeconds) library_.LetGo(clipName);
    built->chunk = Mix_QuickLoad_RAW(built->audio.data(), static_cast<Uint32>(built->audio.size()));
    if (!built->chunk) {
        log_.Warning("audio: cannot make a chunk from clip '" + clipName + "' (" + Mix_GetError() +
                     ")");
        return nullptr;
    }
    return built;
}

}  // namespace engine
