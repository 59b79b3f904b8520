#include "app/CommandLine.hpp"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/DecimalText.hpp"
#include "game/platform/ServicesIdentifierForm.hpp"

namespace app {

namespace {

// The type of `out` selects what is read: int, long or double at the calls below.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    return engine::ReadDecimal(text, out);
}

// Below 360 pixels a side the screens cannot be read; upright shapes are allowed (they
// show the card asking to turn the phone).
constexpr int kMinSide = 360;
constexpr int kMaxSide = 8192;

// Splits at the first 'x': "1280x720" gives 1280 and 720. The range is checked after both numbers
// are stored, so "1280x100" fails with width and height already changed.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= kMinSide && height >= kMinSide && width <= kMaxSide && height <= kMaxSide;
}

// Changes the options only when the text is good. For "delay=2.5" the six characters of the prefix
// are cut off and 2.5 is stored with AdFill::Delay.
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
    // With position 0, rfind tests only the start of the text, so it works as a "starts with".
    if (text.rfind(prefix, 0) != 0) return false;
    double delay = 0;
    // A NaN compares false with everything and would slip past `delay < 0`; isfinite stops it, and
    // infinity too.
    if (!ParseNumber(text.substr(prefix.size()), delay) || !std::isfinite(delay) || delay < 0) {
        return false;
    }
    options.ads = AdFill::Delay;
    options.adDelaySeconds = delay;
    return true;
}

// Two digits or more of a clock time, at their place in "YYYY-MM-DDTHH:MM:SS".
bool ParseField(const std::string& text, std::size_t at, std::size_t length, int& out) {
    const std::string field = text.substr(at, length);
    // Testing for digits first refuses a sign, so a month written "-5" fails here instead of being
    // read as a negative number.
    return field.find_first_not_of("0123456789") == std::string::npos && ParseNumber(field, out);
}

// An option taking a value: returns the error text, or "" when the value was good.
using ValueHandler = std::function<std::string(const std::string&, Options&)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--scene",
         [](const std::string& v, Options& o) {
             return ParseNumber(v, o.scene) && o.scene >= 0 ? ""
                                                            : "needs a scene number (0 or more)";
         }},
        {"--store",
         [](const std::string& v, Options& o) {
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
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                 return "needs a number of seconds";
             o.seconds = s;
             return "";
         }},
        {"--input",
         [](const std::string& v, Options& o) {
             o.inputFile = v;
             return v.empty() ? "needs a file" : "";
         }},
        {"--screenshot",
         [](const std::string& v, Options& o) {
             o.screenshotFile = v;
             return v.empty() ? "needs a file" : "";
         }},
        {"--frame-length",
         [](const std::string& v, Options& o) {
             // Frames are stepped as floats: a much shorter one would round to no time at
             // all, and the run would never end.
             constexpr double kShortestFrame = 0.001;
             double s = 0;
             bool good = ParseNumber(v, s) && s >= kShortestFrame && s <= 1;
             if (good) o.frameLength = s;
             return good ? "" : "needs a frame length in seconds (from 0.001 to 1)";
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
        {"--assets",
         [](const std::string& v, Options& o) {
             o.assetDir = v;
             return v.empty() ? "needs a folder" : "";
         }},
        {"--clock",
         [](const std::string& v, Options& o) {
             o.clockTicks = ParseClockTime(v);
             return o.clockTicks ? "" : "needs a local time YYYY-MM-DDTHH:MM:SS";
         }},
        {"--services",
         [](const std::string& v, Options& o) {
             o.servicesUrl = v;
             return game::IsServicesUrl(v) ? ""
                                           : "needs a server address, e.g. http://127.0.0.1:8790";
         }},
        {"--write-tiled-project",
         [](const std::string& v, Options& o) {
             o.tiledProjectFile = v;
             return v.empty() ? "needs a file" : "";
         }},
    };
    return handlers;
}

}  // namespace

// A repeated option overwrites its earlier value, so the last one counts.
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
            // Only sets the flag. Parsing goes on, so a bad argument after --help still produces
            // an error.
            options.help = true;
        } else if (auto handler = ValueOptions().find(arg); handler != ValueOptions().end()) {
            if (i + 1 >= argc) {
                result.error = arg + " needs a value";
                return result;
            }
            // Steps over the value so that the loop does not read it as an option. The next
            // argument is taken whatever it looks like: "--store --headless" names a folder
            // "--headless" and leaves headless off.
            const std::string value = argv[++i];
            std::string problem = handler->second(value, options);
            if (!problem.empty()) {
                // Put together, "--frames -1" reports "--frames needs a frame count (0 or more),
                // got '-1'".
                result.error = arg + " " + problem + ", got '" + value + "'";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    // Both set the length of a run. HeadlessFrames looks at `frames` first, so without this check
    // the seconds would be dropped silently.
    if (options.frames && options.seconds) {
        result.error = "--frames and --seconds cannot be combined";
    } else if (options.clockTicks && !options.headless) {
        result.error = "--clock needs --headless (a window runs on the machine's clock)";
    }
    return result;
}

std::optional<std::int64_t> ParseClockTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first; the && then keeps the fixed positions from being read in a
    // shorter text.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                        text[13] == ':' && text[16] == ':';
    if (!shaped || !ParseField(text, 0, 4, year) || !ParseField(text, 5, 2, month) ||
        !ParseField(text, 8, 2, day) || !ParseField(text, 11, 2, hour) ||
        !ParseField(text, 14, 2, minute) || !ParseField(text, 17, 2, second)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    // The casts lose nothing, since ParseField lets only digits through and two of them give at
    // most 99. An impossible date such as February 30 can be built here and is refused by ok()
    // below.
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Year 0 is a valid chrono year but lies before the first tick, hence the separate test. A
    // leap second written as 60 is refused.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
    constexpr std::int64_t kDaysToUnixEpoch = 719162;
    // Days before 1970 count as negative, so 0001-01-01 gives -719162 + 719162 = 0, and 1970-01-01
    // gives 719162.
    const std::int64_t days = sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
    // `days` is 64 bits wide, which keeps the product from overflowing an int. For
    // 0001-01-02T00:00:01 this is 1 * 86400 + 1 = 86401 seconds.
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    // A tick is 100 ns, so a second has ten million. The last second of year 9999 comes to about
    // 3.16e18 ticks, which still fits in 64 bits.
    return seconds * 10'000'000;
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
  --clock YYYY-MM-DDTHH:MM:SS
                        headless: the local time at the start (default 2026-01-01T12:00:00)
  --services URL        send achievements and scores to the online services server at
                        URL (e.g. http://127.0.0.1:8790); they are kept here as well
  --write-tiled-project FILE
                        write the Tiled project that describes every component, then stop
  --help                show this text
)";
}

}  // namespace app
