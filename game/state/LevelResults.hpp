#pragma once
// What the player has achieved in each finished level, kept in the store under
// "LevelStarsN", "LevelBestTimeN", "LevelDiamondsN" and "LevelSecretsN": the most stars,
// the best time and the most diamonds and secrets found in one run. A run's result is
// merged in at the flag, so a worse run never lowers a best. A value that is not an int or
// lies outside its range reads as no result for that level, with a warning naming the key.
#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
class Log;
}  // namespace engine

namespace game {

struct LevelResult {
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxMilliseconds = 24 * 60 * 60 * 1000;
    static constexpr int kMaxFound = 9999;

    int stars = 1;
    int milliseconds = 0;
    int diamonds = 0;
    int secrets = 0;
};

// One star for reaching the flag, one for every diamond of the level, one for a run that
// lost no heart.
int StarsFor(bool everyDiamond, bool noHeartLost);

// "41.25 s" or "2:05.50": a time as the map and the results card show it.
std::string TimeText(int milliseconds);

// The merged result of a run at the flag, and whether its time beat an earlier best.
struct RecordedResult {
    LevelResult best;
    bool newBestTime = false;
};

class LevelResults {
  public:
    // The saved result of `level`, or none when it has no valid one.
    static std::optional<LevelResult> Read(const engine::PreferenceStore& store, int level,
                                           engine::Log& log);
    // Merges `run` into the saved result of `level` (written, not saved: the level exit
    // saves it with the banked totals).
    static RecordedResult Record(engine::PreferenceStore& store, int level, const LevelResult& run,
                                 engine::Log& log);
};

}  // namespace game
