// The Tiled project in assets/ must describe the components the game has now, or Tiled
// would show authors stale fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(TiledProject, TheCommittedProjectMatchesTheGamesComponents) {
    const test::TempFolder folder;
    const fs::path written = folder / "leapling.tiled-project";
    const std::string command =
        std::string(LEAPLING_GAME_BINARY) + " --write-tiled-project " + written.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const nlohmann::json fresh = ReadJson(written);
    const nlohmann::json committed =
        ReadJson(fs::path(LEAPLING_ASSET_DIR) / "leapling.tiled-project");
    ASSERT_FALSE(fresh.is_discarded());
    EXPECT_EQ(committed, fresh) << "regenerate it: build/leapling --write-tiled-project "
                                   "assets/leapling.tiled-project";
}

}  // namespace
