// Clips made on first use, or on worker threads when asked: a clip still being made is
// not ready, and asking for it waits for the worker, whose samples it then gives.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "engine/audio/ClipLibrary.hpp"

namespace engine {
namespace {

AudioClip ClipOf(std::int16_t value) {
    AudioClip clip;
    clip.samples.assign(10, value);
    return clip;
}

// A clip whose maker waits until the test lets it finish.
class HeldClip : public ::testing::Test {
  protected:
    void SetUp() override {
        library.Register("held", [this] {
            ++made;
            release.get_future().wait();
            return ClipOf(7);
        });
        library.Register("quick", [this] {
            ++made;
            return ClipOf(3);
        });
    }
    void TearDown() override {
        if (!released) release.set_value();
    }
    void Release() {
        release.set_value();
        released = true;
    }

    std::promise<void> release;
    bool released = false;
    std::atomic<int> made{0};
    ClipLibrary library;
};

TEST_F(HeldClip, NothingIsMadeUntilAskedFor) {
    EXPECT_TRUE(library.Ready("quick"));
    EXPECT_EQ(library.Get("quick").samples.front(), 3);
    EXPECT_EQ(made, 1) << "only the clip asked for";
}

TEST_F(HeldClip, AClipMadeInTheBackgroundIsNotReadyUntilItsMakerFinishes) {
    EXPECT_FALSE(library.MakeInBackground("held"));
    EXPECT_FALSE(library.MakeInBackground("held")) << "asked twice, made once";
    EXPECT_FALSE(library.Ready("held"));
    Release();
    EXPECT_EQ(library.Get("held").samples.front(), 7) << "waits for the worker's samples";
    EXPECT_TRUE(library.Ready("held"));
    EXPECT_TRUE(library.MakeInBackground("held")) << "made now";
    EXPECT_EQ(library.Get("quick").samples.front(), 3);
    EXPECT_EQ(made, 2) << "each clip is made once";
}

TEST_F(HeldClip, AClipLetGoIsMadeAgainWithTheSameSamples) {
    EXPECT_EQ(library.Get("quick").samples.front(), 3);
    library.LetGo("quick");
    library.LetGo("missing");
    EXPECT_TRUE(library.Ready("quick"));
    EXPECT_EQ(library.Get("quick").samples.front(), 3);
    EXPECT_EQ(made, 2) << "made again once let go";
}

TEST_F(HeldClip, UnknownNamesAreReadyAndEmpty) {
    EXPECT_TRUE(library.MakeInBackground("missing"));
    EXPECT_TRUE(library.Ready("missing"));
    EXPECT_TRUE(library.Get("missing").samples.empty());
}

}  // namespace
}  // namespace engine
