// The save moves once from the earlier …/Leapling/Leapling/ folder up into the game's
// folder, with its backup; a save already in the game's folder is never replaced; and a
// run of the program on a machine with only the earlier save plays on with it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/SaveFolder.hpp"
#include "engine/core/MemoryLog.hpp"
#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::LogLevel;

class SaveFolder : public ::testing::Test {
  protected:
    std::filesystem::path Settle() { return app::SettleSaveFolder(folder.path(), log); }

    test::TempFolder folder;
    engine::MemoryLog log;
};

TEST_F(SaveFolder, AnEarlierSaveMovesUpOnceWithItsBackup) {
    folder.Write("Leapling/store.json", "earlier");
    folder.Write("Leapling/store.json.bak", "earlier backup");
    EXPECT_EQ(Settle(), folder.path());
    EXPECT_EQ(folder.Read("store.json"), "earlier");
    EXPECT_EQ(folder.Read("store.json.bak"), "earlier backup");
    EXPECT_FALSE(std::filesystem::exists(folder / "Leapling"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "moved the save from"));
    log.lines.clear();
    EXPECT_EQ(Settle(), folder.path());  // nothing more to move
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveFolder, ASaveInTheGamesFolderIsKeptAndTheEarlierOneLeftAlone) {
    folder.Write("store.json", "current");
    folder.Write("Leapling/store.json", "earlier");
    EXPECT_EQ(Settle(), folder.path());
    EXPECT_EQ(folder.Read("store.json"), "current");
    EXPECT_EQ(folder.Read("Leapling/store.json"), "earlier");
}

TEST_F(SaveFolder, WithoutAnEarlierSaveNothingChanges) {
    folder.Write("Leapling/notes.txt", "not a save");
    EXPECT_EQ(Settle(), folder.path());
    EXPECT_TRUE(std::filesystem::exists(folder / "Leapling/notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "store.json"));
    EXPECT_TRUE(log.lines.empty());
}

// The per-user data folder follows XDG_DATA_HOME on this system.
TEST(SaveFolderProgram, ARunWithOnlyTheEarlierSavePlaysOnWithIt) {
    test::TempFolder home;
    home.Write("Leapling/Leapling/store.json",
               R"({"format": "leapling-store", "version": 1,
                   "keys": {"TotalCoins": {"kind": "int", "value": 72}}})");
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const test::ProgramRun run = test::RunGame("--headless --frames 1 --dump-state", false);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("\"TotalCoins\": 72"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(home / "Leapling/store.json"));
    EXPECT_FALSE(std::filesystem::exists(home / "Leapling/Leapling"));
}

}  // namespace
