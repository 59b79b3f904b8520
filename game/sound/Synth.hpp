#pragma once
// A small mixing desk for the game's synthesized sounds: tones and noise bursts with
// envelopes are added into a float buffer, which becomes a 16-bit clip at a chosen peak.
// A looping buffer wraps tails past its end round to its start, so the loop is seamless.
// Noise comes from a fixed-seed generator, so every run makes the same samples.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace game {

class Synth {
  public:
    enum class Wave { Sine, Triangle, Square };

    // Attack rises linearly; then the level falls exponentially (time constant `decay`)
    // towards `sustain`; after the gate it falls linearly to zero over `release`.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.0f;
        float release = 0.02f;
    };

    struct Tone {
        float start = 0.0f;  // seconds
        float gate = 0.1f;   // seconds held before the release
        float frequency = 440.0f;
        float endFrequency = 0.0f;  // glides exponentially over the gate when > 0
        float amplitude = 0.5f;
        Wave wave = Wave::Sine;
        Envelope envelope;
        float tremoloHz = 0.0f;
        float tremoloDepth = 0.0f;  // 0..1
        float brightness = 1.0f;    // one-pole low-pass amount, 1 = unfiltered
    };

    struct Noise {
        float start = 0.0f;
        float gate = 0.02f;
        float amplitude = 0.3f;
        Envelope envelope;
        float lowPass = 1.0f;   // one-pole smoothing, 1 = white
        bool highPass = false;  // keeps only the hiss above the low-passed part
    };

    Synth(float seconds, bool loop, int sampleRate = engine::AudioClip::kDefaultSampleRate);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Removes DC, scales the loudest sample to `peak` (of full scale) and converts; the mix
    // is used up.
    engine::AudioClip ToClip(float peak);

  private:
    // Runs `source` (one sample per call) through the envelope into the mix.
    template <typename Source>
    void Render(float start, float gate, const Envelope& envelope, Source&& source);
    void Mix(int index, float value);
    float NextNoise();
    void RemoveDc(std::vector<float>& samples) const;
    void FadeOutEnd(std::vector<float>& samples) const;

    int sampleRate_;
    bool loop_;
    std::vector<float> mix_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace game
