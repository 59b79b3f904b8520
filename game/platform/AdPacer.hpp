#pragma once
// The house network's frequency cap: it counts the player's time in the game (kept over
// every run in a small file beside the preference store, until the quiet start is over),
// the last full-screen ad and the final deaths since the last ad at a level's restart, and
// says whether a loaded full-screen ad may show now. An ad that may not is reported as not
// loaded, so the game's own flow goes on as it does without an ad.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/DurableFile.hpp"
#include "game/platform/AdPacing.hpp"

namespace engine {
class Log;
}

namespace game {

class AdPacer {
  public:
    static constexpr const char* kFileName = "house_ads.json";
    // While the quiet start lasts, the time played so far is written this often.
    static constexpr double kWriteEverySeconds = 10.0;

    // `restartUnit` is the ad unit the death screen shows; no folder: the time played is
    // counted in this run only.
    AdPacer(AdPacing pacing, std::string restartUnit, std::optional<std::filesystem::path> folder,
            engine::Log& log);

    // Every frame of the game counts as play.
    void Played(double seconds);
    // A restart ad asked about is one final death: the death screen asks once a death.
    void Asked(const std::string& unitId);
    bool MayShow(const std::string& unitId) const;
    void Shown(const std::string& unitId);

    double playedSeconds() const { return playedSeconds_; }

  private:
    bool QuietStart() const { return playedSeconds_ < pacing_.firstAdAfterSeconds; }
    std::string Read(const std::string& text);
    void Write();

    AdPacing pacing_;
    std::string restartUnit_;
    engine::Log& log_;
    std::optional<engine::DurableFile> file_;
    double playedSeconds_ = 0.0;
    double writtenSeconds_ = 0.0;
    std::optional<double> lastShown_;  // in seconds played
    int finalDeathsSinceRestartAd_ = 0;
};

}  // namespace game
