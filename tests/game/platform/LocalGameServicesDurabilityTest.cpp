// Kill-safety of the game-services file: a child process submits rising scores to a few
// leaderboards, one save each, and is killed at random moments; every kill must leave
// services.json in place and readable, holding the scores of one whole save (the boards
// before the last one submitted one score higher than the rest), never an older state.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "game/platform/LocalGameServices.hpp"
#include "tests/support/SavingChild.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using game::LocalGameServices;

constexpr int kBoards = 8;
constexpr int kKills = 1000;
constexpr int kTimedSaves = 3;
constexpr std::int64_t kStart = 639'028'656'000'000'000;

std::string Board(int index) {
    return "CgkIboard" + std::to_string(index) + "EAIQCA";
}

// What a freshly started package found on disk after the previous kill.
struct Found {
    std::int64_t lowest;   // the lowest best score of the boards; -1: a board has none
    std::int64_t highest;  // the highest
    bool whole;            // the scores fall from the first board to the last by at most one
    bool unreadable;       // a half-written file was taken for the services file
    bool mainMissing;      // services.json was not there; the backup had to stand in
};

Found Inspect(const LocalGameServices& package, const engine::MemoryLog& log) {
    Found found{-1, -1, true, log.Contains(engine::LogLevel::Warning, "cannot be read"),
                log.Contains(engine::LogLevel::Warning, "is missing")};
    std::vector<std::int64_t> scores;
    for (int board = 0; board < kBoards; ++board) {
        const auto best = package.BestScore(Board(board));
        if (!best) return found;
        scores.push_back(best->score);
    }
    found.lowest = *std::min_element(scores.begin(), scores.end());
    found.highest = *std::max_element(scores.begin(), scores.end());
    found.whole =
        std::is_sorted(scores.rbegin(), scores.rend()) && found.highest - found.lowest <= 1;
    return found;
}

void SubmitGeneration(LocalGameServices& package, std::int64_t generation) {
    for (int board = 0; board < kBoards; ++board) package.SubmitScore(Board(board), generation);
}

// In the child: loads the file, reports what it found, then saves higher scores until
// killed.
[[noreturn]] void ReportThenSaveUntilKilled(const fs::path& folder, int reportPipe) {
    engine::ManualWallClock clock(kStart);
    engine::MemoryLog log;
    LocalGameServices package(folder, clock, log);
    const Found found = Inspect(package, log);
    test::SendReport(reportPipe, found);
    // A save cut off halfway through a generation is finished first (the boards that have
    // its score already write nothing).
    for (std::int64_t generation = found.highest;; ++generation) {
        SubmitGeneration(package, generation);
    }
}

class ServicesDurabilityTest : public ::testing::Test {
  protected:
    // Saves the first generations and tells how much processor time one save (of one
    // board) took.
    std::chrono::microseconds TimeFirstSaves() {
        LocalGameServices package(folder_.path(), clock_, log_);
        std::int64_t generation = 0;
        return test::TimeSaves(kTimedSaves, [&] { SubmitGeneration(package, ++generation); }) /
               kBoards;
    }

    test::TempFolder folder_;
    engine::ManualWallClock clock_{kStart};
    engine::MemoryLog log_;
};

TEST_F(ServicesDurabilityTest, KillAtAnyMomentLeavesOneWholeSave) {
    test::KillTimes kills(TimeFirstSaves());
    SCOPED_TRACE("seed " + std::to_string(kills.seed()));
    std::int64_t lastLowest = kTimedSaves;
    const auto child = [this](int reportPipe) {
        ReportThenSaveUntilKilled(folder_.path(), reportPipe);
    };
    for (int kill = 0; kill <= kKills; ++kill) {
        std::optional<Found> found;
        if (kill < kKills) {
            found = test::StartThenKill<Found>(child, kills.Next());
            ASSERT_TRUE(found) << "the saving child failed or stopped by itself";
        } else {
            engine::MemoryLog log;
            found = Inspect(LocalGameServices(folder_.path(), clock_, log), log);
        }
        ASSERT_FALSE(found->mainMissing) << "services.json was missing after " << kill << " kills";
        ASSERT_FALSE(found->unreadable)
            << "a half-written file was read after " << kill << " kills";
        ASSERT_NE(found->lowest, -1) << "a score was lost after " << kill << " kills";
        ASSERT_TRUE(found->whole) << "torn or mixed scores after " << kill << " kills";
        ASSERT_GE(found->lowest, lastLowest)
            << "an older state came back after " << kill << " kills";
        lastLowest = found->lowest;
    }
    // Otherwise the kills all fell before the children's first saves and proved nothing.
    EXPECT_GE((lastLowest - kTimedSaves) * kBoards, kKills / 10);
}

}  // namespace
