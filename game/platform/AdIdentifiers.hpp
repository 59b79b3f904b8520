#pragma once
// The ad network's identifiers for this game: the application and the interstitial (one for
// screen changes, one for a level's restart), banner and rewarded ad units, read from the ad
// configuration file (assets/config/ads.json).
#include <filesystem>
#include <string>

namespace engine {
class Log;
}

namespace game {

struct AdIdentifiers {
    std::string application;
    std::string interstitial;
    // The death screen's interstitial, a unit of its own so the network can pace it apart.
    std::string restartInterstitial;
    std::string banner;
    std::string rewarded;

    // A file that cannot be read, or a missing or malformed identifier, is a warning naming
    // the file and the key; that identifier stays empty, so no ad of its kind loads.
    static AdIdentifiers FromFile(const std::filesystem::path& file, engine::Log& log);
};

}  // namespace game
