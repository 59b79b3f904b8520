// The sanitizer build sees every class of undefined behaviour the fuzzers do, also a float
// converted to an int it does not fit (g++ leaves that check out of "undefined").
#include <gtest/gtest.h>

namespace {

#ifdef LEAPLING_SANITIZE
// Through a volatile, so that the compiler cannot fold the conversion away.
int Truncated(float value) {
    volatile float kept = value;
    return static_cast<int>(kept);
}
#endif

TEST(SanitizerBuildDeathTest, AFloatTooLargeForAnIntAborts) {
#ifndef LEAPLING_SANITIZE
    GTEST_SKIP() << "only the sanitizer build checks conversions";
#else
    EXPECT_DEATH(Truncated(1e30f), "outside the range of representable values");
#endif
}

}  // namespace
