// A looping animation's time within its loop is std::fmod's to the bit, however long the
// loop has run: on whole loops, just below and above them, for long and short loops, and
// for what fmod alone can answer (no length, a negative time).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Math.hpp"

namespace {

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectFmod(float time, float length) {
    const float expected = std::fmod(time, length);
    const float got = engine::LoopTime(time, length);
    EXPECT_TRUE(SameBits(got, expected) || (std::isnan(got) && std::isnan(expected)))
        << "time " << time << " length " << length << ": " << got << " against " << expected;
}

TEST(LoopTime, IsFmodToTheBit) {
    const float lengths[] = {1.0f / 60.0f, 0.1f, 0.25f, 0.3333333f, 0.7f, 1.0f, 1.5f, 2.4f, 10.0f};
    for (const float length : lengths) {
        // A minute at 60 frames a second, a time added up frame by frame as an animator does.
        float time = 0.0f;
        for (int frame = 0; frame < 3600; ++frame, time += 1.0f / 60.0f) ExpectFmod(time, length);
        for (int loops = 0; loops < 100000; loops += 97) {
            const float whole = static_cast<float>(loops) * length;
            for (const float at : {std::nextafter(whole, 0.0f), whole,
                                   std::nextafter(whole, std::numeric_limits<float>::max())}) {
                ExpectFmod(at, length);
            }
        }
    }
}

TEST(LoopTime, LeavesWhatIsNotALoopToFmod) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float time, length;
    } cases[] = {{1.0f, 0.0f}, {-1.25f, 1.0f}, {-0.0f, 1.0f}, {nan, 1.0f},
                 {1.0f, nan},  {inf, 1.0f},    {3.0f, -2.0f}, {1e30f, 0.1f}};
    for (const auto& c : cases) ExpectFmod(c.time, c.length);
}

}  // namespace
