// Whole files from outside: only a regular file is read or written, a FIFO is refused at
// once (never waited on), a device such as /dev/zero is refused before it fills the
// memory, and a file past the bound is refused by its size.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/RegularFile.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

struct NotAFileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

const NotAFileCase kNotFiles[] = {
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "it is not a regular file"},
    {"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "it is not a regular file"},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); }, "it is not a regular file"},
    {"Missing", [](const fs::path&) {}, "No such file or directory"},
};

class NotAFileTest : public testing::TestWithParam<NotAFileCase> {
  protected:
    test::TempFolder folder;
    const fs::path file = folder / "file.json";
};

TEST_P(NotAFileTest, IsNotReadAndNotWaitedOn) {
    GetParam().make(file);
    std::string text = "old";
    std::string reason;
    EXPECT_FALSE(engine::ReadRegularFile(file, text, reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(text, "");
}

TEST_P(NotAFileTest, IsNotWrittenAndNotWaitedOn) {
    if (std::string(GetParam().name) == "Missing") GTEST_SKIP() << "a missing file is made";
    GetParam().make(file);
    EXPECT_EQ(engine::WriteRegularFile(file, "text"), "it is not a regular file");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, testing::ValuesIn(kNotFiles), test::CaseName{});

TEST(RegularFile, AFileIsReadWholeUpToTheBound) {
    test::TempFolder folder;
    const std::string big(100'000, 'x');
    folder.Write("big.txt", big);
    std::string text;
    std::string reason;
    ASSERT_TRUE(engine::ReadRegularFile(folder / "big.txt", text, reason)) << reason;
    EXPECT_EQ(text, big);
    EXPECT_TRUE(engine::ReadRegularFile(folder / "big.txt", text, reason, big.size()));
    EXPECT_FALSE(engine::ReadRegularFile(folder / "big.txt", text, reason, big.size() - 1));
    EXPECT_EQ(reason, "it is larger than 0 MB");
}

TEST(RegularFile, AFileLargerThanTheBoundIsRefusedByItsSize) {
    test::TempFolder folder;
    { std::ofstream out(folder / "sparse.json"); }
    fs::resize_file(folder / "sparse.json", 3ull << 30);  // 3 GB of nothing on disk
    std::string text;
    std::string reason;
    EXPECT_FALSE(engine::ReadRegularFile(folder / "sparse.json", text, reason));
    EXPECT_EQ(reason, "it is larger than 16 MB");
}

TEST(RegularFile, WritingReplacesTheWholeFileOrMakesIt) {
    test::TempFolder folder;
    EXPECT_EQ(engine::WriteRegularFile(folder / "new.txt", "fresh"), "");
    EXPECT_EQ(folder.Read("new.txt"), "fresh");
    folder.Write("old.txt", "a much longer old text");
    EXPECT_EQ(engine::WriteRegularFile(folder / "old.txt", "short"), "");
    EXPECT_EQ(folder.Read("old.txt"), "short");
    EXPECT_NE(engine::WriteRegularFile(folder / "no" / "such.txt", "x"), "");
}

}  // namespace
