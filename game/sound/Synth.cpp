#include "game/sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace game {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kFullScale = 32767.0f;
constexpr float kDcCutoffHz = 20.0f;
constexpr float kEndFadeSeconds = 0.003f;

// Softens the square's jumps so its harmonics do not fold back as hiss.
float PolyBlep(float phase, float step) {
    // Just after the wrap the correction climbs from -1 to 0, just before it from 0 to 1; at phase
    // 0 the square's +1 becomes 0, halfway through the jump.
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Synth::Wave wave, float phase, float step) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Synth::Wave::Triangle:
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Synth::Wave::Square: {
            float naive = phase < 0.5f ? 1.0f : -1.0f;
            // The falling edge sits at phase 0.5, so the same correction is subtracted at a phase
            // moved half a cycle.
            float half = phase + 0.5f >= 1.0f ? phase - 0.5f : phase + 0.5f;
            return naive + PolyBlep(phase, step) - PolyBlep(half, step);
        }
    }
    return 0.0f;
}

int ToSamples(float seconds, int sampleRate) {
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * sampleRate));
}
}  // namespace

// The buffer holds at least one sample, as Mix takes a remainder by its size and RemoveDc divides
// by it.
Synth::Synth(float seconds, bool loop, int sampleRate)
    : sampleRate_(sampleRate),
      loop_(loop),
      mix_(static_cast<std::size_t>(std::max(ToSamples(seconds, sampleRate), 1)), 0.0f) {}

template <typename Source>
void Synth::Render(float start, float gate, const Envelope& envelope, Source&& source) {
    const int first = ToSamples(start, sampleRate_);
    const int gateSamples = ToSamples(gate, sampleRate_);
    const int attack = std::max(ToSamples(envelope.attack, sampleRate_), 1);
    const int release = std::max(ToSamples(envelope.release, sampleRate_), 1);
    // Per-sample factor that brings fall to 1/e after the decay time: at 1000 samples a second and
    // 0.1 s it is exp(-0.01), about 0.99.
    const float decayStep = std::exp(-1.0f / (std::max(envelope.decay, 1e-4f) * sampleRate_));
    float fall = 1.0f;
    float level = 0.0f;
    float releaseFrom = 0.0f;
    for (int i = 0; i < gateSamples + release; ++i) {
        if (i < gateSamples && i < attack) {
            level = static_cast<float>(i + 1) / attack;
        } else if (i < gateSamples) {
            level = envelope.sustain + (1.0f - envelope.sustain) * fall;
            fall *= decayStep;
        } else {
            // Release starts from the level reached, so a gate shorter than the attack does not
            // jump; with 4 release samples the factors are 3/4, 2/4, 1/4 and 0.
            if (i == gateSamples) releaseFrom = level;
            level = releaseFrom * static_cast<float>(gateSamples + release - 1 - i) / release;
        }
        Mix(first + i, level * source());
    }
}

void Synth::Add(const Tone& tone) {
    const float rate = static_cast<float>(sampleRate_);
    const float glideEnd = tone.endFrequency > 0.0f ? tone.endFrequency : tone.frequency;
    // Equal ratios per sample make the glide even in pitch: 440 to 880 over 100 samples multiplies
    // by 2^(1/100), about 1.007, each time. The start frequency must be above 0.
    const float glideStep =
        std::pow(glideEnd / tone.frequency, 1.0f / std::max(tone.gate * rate, 1.0f));
    const float tremoloStep = tone.tremoloHz / rate;
    const int glideSamples = ToSamples(tone.gate, sampleRate_);
    int sample = 0;
    float frequency = tone.frequency;
    float phase = 0.0f;
    float tremoloPhase = 0.0f;
    float filtered = 0.0f;
    Render(tone.start, tone.gate, tone.envelope, [&] {
        const float step = frequency / rate;
        float value = Oscillator(tone.wave, phase, step);
        phase += step;
        phase -= std::floor(phase);
        if (sample++ < glideSamples) frequency *= glideStep;  // Then holds the end note.
        filtered += tone.brightness * (value - filtered);
        if (tone.tremoloDepth <= 0.0f) return tone.amplitude * filtered;
        // A depth of 0.5 moves the gain between 1 and 0.5, starting at 1.
        float tremolo = 1.0f - tone.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * tremoloPhase));
        tremoloPhase += tremoloStep;
        return tone.amplitude * filtered * tremolo;
    });
}

void Synth::Add(const Noise& noise) {
    float smoothed = 0.0f;
    Render(noise.start, noise.gate, noise.envelope, [&] {
        float white = NextNoise();
        smoothed += noise.lowPass * (white - smoothed);
        return noise.amplitude * (noise.highPass ? white - smoothed : smoothed);
    });
}

void Synth::Mix(int index, float value) {
    const int size = static_cast<int>(mix_.size());
    if (loop_) {
        // A tail past the end wraps to the start, where the next pass would hear it: index 1010 in
        // a buffer of 1000 lands on 10.
        mix_[static_cast<std::size_t>(index % size)] += value;
    } else if (index < size) {
        mix_[static_cast<std::size_t>(index)] += value;
    }
}

// xorshift32: cheap, and the fixed seed makes the hiss identical on every run.
float Synth::NextNoise() {
    // The state must never be 0, which these shifts would keep at 0.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

engine::AudioClip Synth::ToClip(float peak) {
    // Worked on in place: a copy of the music's mix would be another 4.5 MB.
    std::vector<float> samples = std::move(mix_);
    mix_.clear();
    RemoveDc(samples);
    FadeOutEnd(samples);
    float loudest = 0.0f;
    for (float value : samples) loudest = std::max(loudest, std::abs(value));
    const float gain = loudest > 0.0f ? peak * kFullScale / loudest : 0.0f;
    engine::AudioClip clip;
    clip.sampleRate = sampleRate_;
    clip.samples.reserve(samples.size());
    for (float value : samples) {
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(value * gain)));
    }
    return clip;
}

// A loop is shifted by its mean, which keeps the join intact; a one-shot goes through a
// gentle high-pass so it still starts from silence.
void Synth::RemoveDc(std::vector<float>& samples) const {
    if (loop_) {
        const float mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
        for (float& value : samples) value -= mean;
        return;
    }
    const float pole = 1.0f - kTwoPi * kDcCutoffHz / sampleRate_;
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    for (float& value : samples) {
        previousOut = value - previousIn + pole * previousOut;
        previousIn = value;
        value = previousOut;
    }
}

// A one-shot cut short by its buffer would end with a click; fade its last moments.
void Synth::FadeOutEnd(std::vector<float>& samples) const {
    if (loop_) return;
    const int fade =
        std::min(ToSamples(kEndFadeSeconds, sampleRate_), static_cast<int>(samples.size()));
    for (int i = 0; i < fade; ++i) {
        // The index counts back from the end, so the last sample is multiplied by 0.
        samples[samples.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / fade;
    }
}

}  // namespace game
