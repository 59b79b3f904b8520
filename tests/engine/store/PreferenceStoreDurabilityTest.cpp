// Kill-safety of the preference store: a child process saves whole generations of keys
// over and over and is killed at random moments; every kill must leave store.json in
// place holding one whole generation, never a torn or mixed one, never an empty store.
// The kill times come from a printed seed; LEAPLING_DURABILITY_SEED=<seed> replays a run.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/SavingChild.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;
constexpr int kKills = 1000;
constexpr int kTimedSaves = 3;

std::string KeyName(int index) {
    return "Key" + std::to_string(index);
}

// Every third key of each kind, all carrying `generation`.
void WriteGeneration(PreferenceStore& store, int generation) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(KeyName(i), generation);
                break;
            case 1:
                store.SetFloat(KeyName(i), static_cast<float>(generation));
                break;
            default:
                store.SetString(KeyName(i), std::to_string(generation));
                break;
        }
    }
}

// The generation that all keys agree on, or -1 when keys are missing, torn or mixed.
int CommonGeneration(const PreferenceStore& store) {
    if (store.Entries().size() != static_cast<std::size_t>(kKeys)) return -1;
    const int generation = store.GetInt(KeyName(0));
    for (int i = 0; i < kKeys; ++i) {
        const bool agrees =
            (i % 3 == 0 && store.GetInt(KeyName(i)) == generation) ||
            (i % 3 == 1 && store.GetFloat(KeyName(i)) == static_cast<float>(generation)) ||
            (i % 3 == 2 && store.GetString(KeyName(i)) == std::to_string(generation));
        if (!agrees) return -1;
    }
    return generation;
}

// What a freshly started store found on disk after the previous kill.
struct Found {
    int generation;    // -1: torn, mixed or missing keys
    bool unreadable;   // a half-written file was taken for the store file
    bool mainMissing;  // store.json was not there; the backup had to stand in
};

Found Inspect(const PreferenceStore& store, const MemoryLog& log) {
    return {CommonGeneration(store), log.Contains(LogLevel::Warning, "cannot be read"),
            log.Contains(LogLevel::Warning, "is missing")};
}

// In the child: loads the store, reports what it found, then saves newer generations
// until killed. Loading here, in the process about to be killed, spares a second load.
[[noreturn]] void ReportThenSaveUntilKilled(const fs::path& folder, int reportPipe) {
    MemoryLog log;
    PreferenceStore store(folder, log);
    const Found found = Inspect(store, log);
    test::SendReport(reportPipe, found);
    for (int generation = found.generation + 1;; ++generation) {
        WriteGeneration(store, generation);
        if (!store.Save()) ::_exit(2);
    }
}

class StoreDurabilityTest : public ::testing::Test {
  protected:
    // Saves the first generations and tells how much processor time one save took.
    std::chrono::microseconds TimeFirstSaves() {
        PreferenceStore store(folder_, log_);
        int generation = 0;
        return test::TimeSaves(kTimedSaves, [&] {
            WriteGeneration(store, ++generation);
            EXPECT_TRUE(store.Save());
        });
    }

    // Starts a saving child and kills it `delay` after its report; nothing if it failed.
    std::optional<Found> StartThenKill(std::chrono::microseconds delay) {
        return test::StartThenKill<Found>(
            [this](int reportPipe) { ReportThenSaveUntilKilled(folder_, reportPipe); }, delay);
    }

    test::TempFolder temp_;
    const fs::path folder_ = temp_ / "store";  // made by the first save
    MemoryLog log_;
};

TEST_F(StoreDurabilityTest, KillAtAnyMomentLeavesOneWholeGeneration) {
    test::KillTimes kills(TimeFirstSaves());
    SCOPED_TRACE("seed " + std::to_string(kills.seed()));
    int lastGeneration = kTimedSaves;
    // Each child reports the state the previous kill left; the last one is loaded here.
    for (int kill = 0; kill <= kKills; ++kill) {
        std::optional<Found> found;
        if (kill < kKills) {
            found = StartThenKill(kills.Next());
            ASSERT_TRUE(found) << "the saving child failed or stopped by itself";
        } else {
            MemoryLog log;
            found = Inspect(PreferenceStore(folder_, log), log);
        }
        ASSERT_FALSE(found->mainMissing) << "store.json was missing after " << kill << " kills";
        ASSERT_NE(found->generation, -1) << "torn or mixed state after " << kill << " kills";
        ASSERT_GE(found->generation, lastGeneration)
            << "an older state came back after " << kill << " kills";
        ASSERT_FALSE(found->unreadable)
            << "a half-written file was read after " << kill << " kills";
        lastGeneration = found->generation;
    }
    // Otherwise the kills all fell before the children's first saves and proved nothing.
    EXPECT_GE(lastGeneration - kTimedSaves, kKills / 10);
}

}  // namespace
}  // namespace engine
