// The installed game (PREFIX/bin/leapling) reads its assets from PREFIX/share/leapling/assets,
// wherever PREFIX is, and not from the folder it was built from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

class InstalledLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share" / "leapling");
        fs::copy_file(LEAPLING_GAME_BINARY, prefix / "bin" / "leapling");
    }

    // Runs the copied binary from another folder; returns what it printed and its status.
    std::pair<std::string, int> Run() {
        const std::string command = "cd / && '" + (prefix / "bin" / "leapling").string() +
                                    "' --headless --frames 1 --dump-state --store '" +
                                    (prefix / "store").string() + "' 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    test::TempFolder prefix;
};

TEST_F(InstalledLayout, TheGameReadsTheAssetsBesideItsBinary) {
    fs::create_directory_symlink(LEAPLING_ASSET_DIR, prefix / "share" / "leapling" / "assets");
    const auto [output, status] = Run();
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("\"scene\": 0"), std::string::npos) << output;
}

TEST_F(InstalledLayout, InstalledAssetsWinOverTheBuildFolders) {
    fs::create_directories(prefix / "share" / "leapling" / "assets");  // installed, but empty
    const auto [output, status] = Run();
    EXPECT_NE(status, 0) << "the empty installed folder was read, not the build's";
    EXPECT_NE(output.find((prefix / "share" / "leapling" / "assets").string()), std::string::npos)
        << output;
}

}  // namespace
