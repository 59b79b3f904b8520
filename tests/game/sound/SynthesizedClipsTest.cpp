#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.hpp"
#include "game/sound/SynthesizedClips.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

// Divides 16-bit samples down to a range of about -1 to 1, in which the limits below are given.
constexpr double kFullScale = 32767.0;

struct ClipCase {
    const char* name;
    float minSeconds;
    float maxSeconds;
};

const ClipCase kOneShots[] = {
    {"click", 0.03f, 0.1f},  {"coin", 0.15f, 0.35f}, {"diamond", 0.3f, 0.6f},
    {"heart", 0.35f, 0.65f}, {"death", 0.45f, 0.8f}, {"spring", 0.2f, 0.4f},
};
// Kept apart from the one-shots because it loops: its ends must fit each other instead of being
// silent.
const ClipCase kMusic{"music", 16.0f, 32.0f};

std::vector<ClipCase> AllClips() {
    std::vector<ClipCase> clips(std::begin(kOneShots), std::end(kOneShots));
    clips.push_back(kMusic);
    return clips;
}

// The clip is returned by value, so it outlives the library, which is gone when this call ends.
engine::AudioClip Generate(const std::string& name) {
    engine::ClipLibrary library;
    RegisterSynthesizedClips(library);
    return library.Get(name);
}

double Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // Widened to int because the absolute value of -32768 does not fit in 16 bits.
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak / kFullScale;
}

double Mean(const std::vector<std::int16_t>& samples) {
    // The 0.0 makes the sum a double; an int would cut off fractions and could overflow on other
    // data. The samples must not be empty, or this divides by zero.
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() / kFullScale;
}

class SynthesizedClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SynthesizedClipTest, IsRegisteredWithinItsLengthAndLevels) {
    const ClipCase& c = GetParam();
    engine::ClipLibrary library;
    RegisterSynthesizedClips(library);
    ASSERT_TRUE(library.Has(c.name));
    const engine::AudioClip& clip = library.Get(c.name);
    ASSERT_FALSE(clip.samples.empty());

    EXPECT_EQ(clip.sampleRate, engine::AudioClip::kDefaultSampleRate);
    EXPECT_GE(clip.DurationSeconds(), c.minSeconds);
    EXPECT_LE(clip.DurationSeconds(), c.maxSeconds);
    EXPECT_LT(Peak(clip.samples), 0.9) << "too close to clipping";
    EXPECT_GT(Peak(clip.samples), 0.3) << "too quiet";
    EXPECT_LT(std::abs(Mean(clip.samples)), 0.002) << "DC offset";
}

TEST_P(SynthesizedClipTest, SameSamplesOnEveryRun) {
    const ClipCase& c = GetParam();
    // Each call generates from scratch in its own library, so this compares two syntheses and not
    // one clip with itself.
    EXPECT_EQ(Generate(c.name).samples, Generate(c.name).samples);
}

INSTANTIATE_TEST_SUITE_P(AllClips, SynthesizedClipTest, ::testing::ValuesIn(AllClips()),
                         test::CaseName{});

// A one-shot that starts or ends away from zero clicks when it starts or is cut off.
class OneShotClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(OneShotClipTest, StartsAndEndsInSilence) {
    const engine::AudioClip clip = Generate(GetParam().name);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_LT(std::abs(clip.samples.front()) / kFullScale, 0.01);
    EXPECT_LT(std::abs(clip.samples.back()) / kFullScale, 0.01);
}

INSTANTIATE_TEST_SUITE_P(OneShots, OneShotClipTest, ::testing::ValuesIn(kOneShots),
                         test::CaseName{});

// The size of the `order`-th difference of a circular signal at `index`.
double Difference(const std::vector<std::int16_t>& samples, std::size_t index, int order) {
    const std::size_t size = samples.size();
    auto at = [&](std::size_t back) {
        // The size is added before `back` is taken off, because the index is unsigned: index 0 and
        // back 1 give size - 1, the last sample, which is how a difference reaches across the
        // join.
        return static_cast<double>(samples[(index + size - back) % size]);
    };
    // For samples 10, 20, 30 the first order gives 30 - 20 = 10, and the second 30 - 40 + 10 = 0,
    // as a straight line has no bend.
    return order == 1 ? std::abs(at(0) - at(1)) : std::abs(at(0) - 2.0 * at(1) + at(2));
}

double Percentile(std::vector<double> values, double fraction) {
    auto nth = values.begin() + static_cast<std::ptrdiff_t>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// Across the join the music must move like it does anywhere inside the loop: no jump in
// level (a click) and no sudden bend (a kink).
TEST(SynthesizedMusicTest, LoopJoinsWithoutAClick) {
    const engine::AudioClip music = Generate("music");
    const std::vector<std::int16_t>& samples = music.samples;
    ASSERT_GT(samples.size(), 3u);
    for (int order : {1, 2}) {
        SCOPED_TRACE(order == 1 ? "step" : "bend");
        std::vector<double> inside;
        // Starts at 2 because a second difference at 0 or 1 would already reach back over the
        // join.
        for (std::size_t i = 2; i < samples.size(); ++i)
            inside.push_back(Difference(samples, i, order));
        // The 99th percentile and not the maximum, so that one sharp attack in the music cannot
        // excuse an equally sharp join.
        const double usual = Percentile(inside, 0.99);
        EXPECT_LE(Difference(samples, 0, order), usual);
        // At index 1 the second difference uses samples 1, 0 and the last one, so it crosses the
        // join as well.
        EXPECT_LE(Difference(samples, 1, order), usual);
    }
    // The loop does not simply fall silent at both ends to hide the join.
    EXPECT_GT(Peak({samples.end() - 2000, samples.end()}), 0.02);
}

void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is written as 34,
    // 12.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A plain 16-bit mono PCM WAV file, for listening and for sox.
void WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    // A failed ASSERT leaves only this function, so the caller goes on to the next clip.
    ASSERT_TRUE(out) << "cannot write " << path;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);  // format chunk size
    WriteLittleEndian(out, 1, 2);   // PCM
    WriteLittleEndian(out, 1, 2);   // mono
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * 2, 4);  // bytes a second
    WriteLittleEndian(out, 2, 2);         // bytes a frame
    WriteLittleEndian(out, 16, 2);        // bits a sample
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : clip.samples) {
        WriteLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
}

TEST(SynthesizedClipsDump, WritesWavFilesWhenAsked) {
    const char* folder = std::getenv("LEAPLING_DUMP_SOUNDS");
    // An empty value counts as unset. The skip also returns from the test, so nothing is written
    // in an ordinary run.
    if (!folder || !*folder) GTEST_SKIP() << "set LEAPLING_DUMP_SOUNDS=<folder> to listen";
    std::filesystem::create_directories(folder);
    for (const ClipCase& c : AllClips()) {
        WriteWav(std::filesystem::path(folder) / (std::string(c.name) + ".wav"), Generate(c.name));
    }
}

}  // namespace
}  // namespace game
