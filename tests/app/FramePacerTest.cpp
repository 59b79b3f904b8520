// The window's frame pacing: never faster than the display, no wait after a frame that
// presenting already held back, and a reduced rate once nothing has moved for a while.
#include <gtest/gtest.h>

#include "app/FramePacer.hpp"

namespace {

using app::FramePacer;

TEST(FramePacer, AFastFrameWaitsForTheRestOfTheDisplaysPeriod) {
    const FramePacer pacer(60.0);
    EXPECT_NEAR(pacer.SecondsToWait(0.005), 1.0 / 60.0 - 0.005, 1e-9);
}

TEST(FramePacer, AFrameThatTookItsPeriodWaitsNoMore) {
    const FramePacer pacer(60.0);
    EXPECT_EQ(pacer.SecondsToWait(1.0 / 60.0), 0.0) << "vsync already waited";
    EXPECT_EQ(pacer.SecondsToWait(0.05), 0.0) << "a slow frame";
    EXPECT_EQ(pacer.SecondsToWait(1.0 / 60.0 - 0.0005), 0.0) << "too short a wait to sleep";
}

TEST(FramePacer, FollowsTheDisplaysRateAndSixtyWhenItIsUnknown) {
    EXPECT_NEAR(FramePacer(144.0).periodSeconds(), 1.0 / 144.0, 1e-12);
    EXPECT_NEAR(FramePacer(0.0).periodSeconds(), 1.0 / 60.0, 1e-12);
}

TEST(FramePacer, AQuietScreenSlowsDownAndInputBringsFullSpeedBack) {
    FramePacer pacer(60.0);
    for (int i = 0; i < 119; ++i) pacer.NoteFrame(1.0 / 60.0, false);
    EXPECT_FALSE(pacer.resting()) << "just under two quiet seconds";
    pacer.NoteFrame(1.0 / 60.0, false);
    pacer.NoteFrame(1.0 / 60.0, false);
    EXPECT_TRUE(pacer.resting());
    EXPECT_NEAR(pacer.SecondsToWait(0.005), 1.0 / FramePacer::kRestingHz - 0.005, 1e-9);
    pacer.NoteFrame(1.0 / 30.0, true);
    EXPECT_FALSE(pacer.resting());
    EXPECT_NEAR(pacer.periodSeconds(), 1.0 / 60.0, 1e-12);
}

TEST(FramePacer, ALoopCalledEveryRefreshDrawsEveryCallAwakeAndEveryOtherAtRest) {
    FramePacer pacer(60.0);
    const double refresh = 1.0 / 60.0;
    EXPECT_TRUE(pacer.Due(refresh * 0.9)) << "a display call a little early";
    for (int i = 0; i < 130; ++i) pacer.NoteFrame(refresh, false);
    ASSERT_TRUE(pacer.resting());
    EXPECT_FALSE(pacer.Due(refresh)) << "the next display call is skipped";
    EXPECT_TRUE(pacer.Due(refresh * 1.9)) << "the one after is drawn, even a little early";
    pacer.NoteFrame(2 * refresh, true);
    EXPECT_TRUE(pacer.Due(refresh)) << "awake again";
}

}  // namespace
