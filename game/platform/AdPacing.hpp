#pragma once
// How often the house network lets a full-screen ad show, the way real networks cap their
// frequency: none in a player's first minutes of play (counted over every run of the
// game), then at most one in a stretch of minutes across every slot, and at a level's
// restart at most one in so many final deaths. Rewarded videos are asked for by the player
// and never capped. Read from the "pacing" object of the ad configuration file.
#include <filesystem>

namespace engine {
class Log;
}

namespace game {

struct AdPacing {
    double firstAdAfterSeconds = 180.0;
    double secondsBetweenAds = 120.0;
    int finalDeathsPerRestartAd = 3;

    // A file or "pacing" object that cannot be read, or a missing or out-of-range entry, is
    // a warning naming the file and the key; that entry keeps its value above.
    static AdPacing FromFile(const std::filesystem::path& file, engine::Log& log);
};

}  // namespace game
