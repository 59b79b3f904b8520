#pragma once
// A decoded or synthesized sound: mono 16-bit PCM.
#include <cstdint>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kDefaultSampleRate = 44100;
    int sampleRate = kDefaultSampleRate;
    std::vector<std::int16_t> samples;

    float DurationSeconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

}  // namespace engine
