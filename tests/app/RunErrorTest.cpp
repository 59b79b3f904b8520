// What the program says when the run itself cannot go as asked: one line naming the
// problem on stderr and status 2, before any frame is run where it can be known then.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

struct RunError {
    const char* name;
    // The arguments after --headless; {dir} stands for a fresh temporary folder.
    std::string arguments;
    std::string output;  // with {dir} as above
};

void PrintTo(const RunError& error, std::ostream* out) {
    *out << error.name;
}

std::string Filled(std::string text, const std::string& dir) {
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
        text.replace(at, 5, dir);
    }
    return text;
}

const RunError kRunErrors[] = {
    {"AssetsFolderWithoutAssets", "--assets {dir}",
     "leapling: the folder {dir} holds no game assets (no scenes folder)\n"},
    {"ScreenshotInAMissingFolder", "--screenshot {dir}/nowhere/x.png",
     "leapling: --screenshot: there is no folder {dir}/nowhere to write {dir}/nowhere/x.png in\n"},
    {"SizeBelowTheSmallest", "--size 10x10",
     "leapling: --size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '10x10'\n"},
};

class RunErrorIs : public ::testing::TestWithParam<RunError> {};

TEST_P(RunErrorIs, OneLineAndStatusTwo) {
    test::TempFolder folder;
    const std::string dir = folder.path().string();
    const test::ProgramRun run =
        test::RunGame("--headless --frames 1 " + Filled(GetParam().arguments, dir));
    EXPECT_EQ(run.output, Filled(GetParam().output, dir));
    EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Program, RunErrorIs, ::testing::ValuesIn(kRunErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunErrorProgram, AScreenshotThatCannotBeWrittenIsOneLineAndStatusTwo) {
    test::TempFolder folder;
    const std::string dir = folder.path().string();
    const std::string store = " --store " + dir + "/store";
    // The settings screen logs nothing of its own (the main menu's game services report
    // "Initialized"), so the error is the run's only line.
    const test::ProgramRun run =
        test::RunGame("--headless --scene 15 --frames 1 --screenshot " + dir + store);
    EXPECT_EQ(run.output.find("leapling: cannot write " + dir), 0u) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_EQ(run.status, 2);
}

}  // namespace
