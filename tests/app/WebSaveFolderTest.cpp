// The browser's copy of the save folder: what is written back to IndexedDB and when, a
// write that is refused tried again (less often while refusals go on), and a hurry asked
// while a write is on its way answered as soon as it is done.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/WebSaveFolder.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

class WebSaveFolderTest : public ::testing::Test {
  protected:
    void Save(const std::string& text) { std::ofstream(folder_.path() / "store.json") << text; }

    test::TempFolder folder_;
    int writes_ = 0;
    app::WebSaveFolder saves_{folder_.path(), [this] { ++writes_; }};
};

TEST_F(WebSaveFolderTest, WritesAChangeAtTheNextLookAndNothingWhenNothingChanged) {
    saves_.WriteBackIfChanged(1.0, false);
    EXPECT_EQ(writes_, 0) << "the folder is as IndexedDB gave it";
    Save("one");
    saves_.WriteBackIfChanged(1.5, false);
    EXPECT_EQ(writes_, 0) << "looked at less than a second ago";
    saves_.WriteBackIfChanged(2.0, false);
    EXPECT_EQ(writes_, 1);
    saves_.WrittenBack(true, 2.1);
    saves_.WriteBackIfChanged(5.0, true);
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(saves_.writtenBack(), 1);
}

TEST_F(WebSaveFolderTest, AHurryDuringAWriteWritesTheLaterChangeAsSoonAsItIsDone) {
    Save("one");
    saves_.WriteBackIfChanged(1.0, true);
    ASSERT_EQ(writes_, 1);
    Save("one and two");
    saves_.WriteBackIfChanged(1.1, true);  // the tab is hidden while the first write runs
    EXPECT_EQ(writes_, 1) << "one write at a time";
    saves_.WrittenBack(true, 1.2);  // a hidden tab gets no frame to look again
    EXPECT_EQ(writes_, 2);
}

TEST_F(WebSaveFolderTest, ARefusedWriteIsTriedAgainLessOftenWhileRefusalsGoOn) {
    Save("one");
    saves_.WriteBackIfChanged(1.0, false);
    ASSERT_EQ(writes_, 1);
    saves_.WrittenBack(false, 1.1);  // the browser's storage is full
    EXPECT_EQ(saves_.failuresInARow(), 1);
    saves_.WriteBackIfChanged(2.5, true);
    EXPECT_EQ(writes_, 1) << "a paused game's every frame does not ask again";
    saves_.WriteBackIfChanged(3.0, false);
    EXPECT_EQ(writes_, 2) << "the same folder, written again 2 s later";
    saves_.WrittenBack(false, 3.1);
    saves_.WriteBackIfChanged(6.9, false);
    EXPECT_EQ(writes_, 2);
    saves_.WriteBackIfChanged(7.0, false);
    EXPECT_EQ(writes_, 3) << "4 s later";
    saves_.WrittenBack(true, 7.1);
    EXPECT_EQ(saves_.failuresInARow(), 0);
    EXPECT_EQ(saves_.writtenBack(), 1);
    Save("two");
    saves_.WriteBackIfChanged(7.2, true);
    EXPECT_EQ(writes_, 4) << "stored again: a hurry is answered at once";
}

TEST_F(WebSaveFolderTest, RefusalsInARowWaitAtMost32SecondsBetweenTries) {
    Save("one");
    double now = 0.0;
    for (int refused = 0; refused < 8; ++refused) {
        now += 40.0;
        saves_.WriteBackIfChanged(now, false);
        saves_.WrittenBack(false, now);
    }
    const int writes = writes_;
    saves_.WriteBackIfChanged(now + 31.9, false);
    EXPECT_EQ(writes_, writes);
    saves_.WriteBackIfChanged(now + 32.0, false);
    EXPECT_EQ(writes_, writes + 1);
}

}  // namespace
