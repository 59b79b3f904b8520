#pragma once
// The desktop build's command line: what to run and how, parsed without side effects.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

enum class AdFill { Fill, None, Delay };

struct Options {
    bool headless = false;
    int scene = 0;
    std::optional<std::string> storeDir;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::string> inputFile;
    std::optional<std::string> screenshotFile;
    bool dumpState = false;
    bool help = false;
    double frameLength = 1.0 / 60.0;  // headless frame length in seconds
    int width = 1280;                 // window or screenshot size in pixels
    int height = 720;
    AdFill ads = AdFill::Fill;
    double adDelaySeconds = 1.0;  // how long a house ad takes to load
    std::optional<std::string> assetDir;
    std::optional<std::string> tiledProjectFile;  // write Tiled's project file and stop
    std::optional<std::int64_t> clockTicks;       // headless wall clock at the start (--clock)
    std::optional<std::string> servicesUrl;       // the online services server (--services)
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(int argc, const char* const argv[]);
std::string UsageText();
// "YYYY-MM-DDTHH:MM:SS" as local clock ticks (100 ns since 0001-01-01 00:00); none when it
// is not such a time of a real day of the years 1 to 9999.
std::optional<std::int64_t> ParseClockTime(const std::string& text);

}  // namespace app
