#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Below 360 pixels a side the screens cannot be read; upright shapes are allowed (they
// show the card asking to turn the phone).
constexpr int kMinSide = 360;
constexpr int kMaxSide = 8192;

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= kMinSide && height >= kMinSide && width <= kMaxSide && height <= kMaxSide;
}

bool ParseAds(const std::string& text, Options& options) {
    if (text == "fill") {
        options.ads = AdFill::Fill;
        return true;
    }
    if (text == "none") {
        options.ads = AdFill::None;
        return true;
    }
    const std::string prefix = "delay=";
    if (text.rfind(prefix, 0) != 0) return false;
    double delay = 0;
    if (!ParseNumber(text.substr(prefix.size()), delay) || !std::isfinite(delay) || delay < 0) {
        return false;
    }
    options.ads = AdFill::Delay;
    options.adDelaySeconds = delay;
    return true;
}

// An option taking a value: returns the error text, or "" when the value was good.
using ValueHandler = std::function<std::string(const std::string&, Options&)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--scene",
         [](const std::string& v, Options& o) {
             return ParseNumber(v, o.scene) && o.scene >= 0 ? "" : "needs a scene number (0 or more)";
         }},
        {"--store", [](const std::string& v, Options& o) {
             o.storeDir = v;
             return v.empty() ? "needs a folder" : "";
         }},
        {"--frames",
         [](const std::string& v, Options& o) {
             long n = 0;
             if (!ParseNumber(v, n) || n < 0) return "needs a frame count (0 or more)";
             o.frames = n;
             return "";
         }},
        {"--seconds",
         [](const std::string& v, Options& o) {
             double s = 0;
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) return "needs a number of seconds";
             o.seconds = s;
             return "";
         }},
        {"--input", [](const std::string& v, Options& o) {
             o.inputFile = v;
             return v.empty() ? "needs a file" : "";
         }},
        {"--screenshot", [](const std::string& v, Options& o) {
             o.screenshotFile = v;
             return v.empty() ? "needs a file" : "";
         }},
        {"--frame-length",
         [](const std::string& v, Options& o) {
             double s = 0;
             bool good = ParseNumber(v, s) && std::isfinite(s) && s > 0 && s <= 1;
             if (good) o.frameLength = s;
             return good ? "" : "needs a frame length in seconds (above 0, at most 1)";
         }},
        {"--size",
         [](const std::string& v, Options& o) {
             return ParseSize(v, o.width, o.height)
                        ? ""
                        : "needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720";
         }},
        {"--ads",
         [](const std::string& v, Options& o) {
             return ParseAds(v, o) ? "" : "needs fill, none or delay=SECONDS";
         }},
        {"--assets", [](const std::string& v, Options& o) {
             o.assetDir = v;
             return v.empty() ? "needs a folder" : "";
         }},
        {"--write-tiled-project", [](const std::string& v, Options& o) {
             o.tiledProjectFile = v;
             return v.empty() ? "needs a file" : "";
         }},
    };
    return handlers;
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const argv[]) {
    ParseResult result;
    Options& options = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dump-state") {
            options.dumpState = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (auto handler = ValueOptions().find(arg); handler != ValueOptions().end()) {
            if (i + 1 >= argc) {
                result.error = arg + " needs a value";
                return result;
            }
            const std::string value = argv[++i];
            std::string problem = handler->second(value, options);
            if (!problem.empty()) {
                result.error = arg + " " + problem + ", got '" + value + "'";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    if (options.frames && options.seconds) {
        result.error = "--frames and --seconds cannot be combined";
    }
    return result;
}

std::string UsageText() {
    return R"(Usage: leapling [options]

  --headless            run without a window or audio device, fixed frame length
  --scene N             start in scene N (default 0, the main menu)
  --store DIR           keep the saved progress in DIR instead of the user data folder
  --frames N            run N frames, then exit
  --seconds S           run S seconds of game time, then exit
  --frame-length S      headless frame length in seconds (default 0.016667)
  --input FILE          scripted input (see the README for the format)
  --screenshot FILE     write a PNG of the last frame to FILE
  --size WxH            window or screenshot size in pixels (default 1280x720)
  --dump-state          at exit, print the scene, game state, store and objects as JSON
  --ads MODE            house ads: fill (load after 1 s), none, or delay=S
  --assets DIR          read the game's assets from DIR
  --write-tiled-project FILE
                        write the Tiled project that describes every component, then stop
  --help                show this text
)";
}

}  // namespace app
