#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/sound/Synth.hpp"

namespace game {
namespace {

constexpr int kRate = 1000;  // Few samples keep the cases readable.

int PeakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i] + 0));
    return peak;
}

int LargestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// A sine that starts near the end of a one-second buffer and rings 0.2 s past it: a loop
// carries the tail round to its start (seamless), a one-shot cuts it and ends in silence.
TEST(SynthTest, ToneRingingPastTheEndWrapsOnlyInALoop) {
    struct Case {
        bool loop;
        bool tailAtStart;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.loop ? "loop" : "one-shot");
        Synth synth(1.0f, c.loop, kRate);
        synth.Add(Synth::Tone{.start = 0.8f,
                              .gate = 0.35f,
                              .frequency = 20.0f,
                              .envelope = Synth::Envelope{0.01f, 1.0f, 1.0f, 0.05f}});
        const engine::AudioClip clip = synth.ToClip(0.5f);
        ASSERT_EQ(clip.samples.size(), 1000u);

        const int peak = PeakOf(clip.samples, 0, clip.samples.size());
        EXPECT_EQ(PeakOf(clip.samples, 0, 100) > peak / 2, c.tailAtStart);
        // Nothing sounds in between (a loop may be shifted a little to remove its DC).
        const auto quiet =
            std::minmax_element(clip.samples.begin() + 300, clip.samples.begin() + 700);
        EXPECT_EQ(*quiet.first, *quiet.second);
        if (c.loop) {
            const int join = std::abs(clip.samples.front() - clip.samples.back());
            EXPECT_LE(join, LargestStep(clip.samples));
        } else {
            EXPECT_EQ(clip.samples.back(), 0);
        }
    }
}

TEST(SynthTest, ScalesTheLoudestSampleToThePeak) {
    Synth synth(0.5f, false, kRate);
    synth.Add(Synth::Tone{.start = 0.1f,
                          .gate = 0.2f,
                          .frequency = 10.0f,
                          .amplitude = 3.0f,
                          .envelope = Synth::Envelope{}});
    const engine::AudioClip clip = synth.ToClip(0.25f);
    EXPECT_NEAR(PeakOf(clip.samples, 0, clip.samples.size()), 0.25 * 32767, 1.0);
}

TEST(SynthTest, SilenceStaysSilent) {
    Synth synth(0.1f, false, kRate);
    const engine::AudioClip clip = synth.ToClip(0.5f);
    EXPECT_EQ(clip.samples, std::vector<std::int16_t>(100, 0));
}

}  // namespace
}  // namespace game
