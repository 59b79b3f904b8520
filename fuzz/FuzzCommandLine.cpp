// The command line as a whole: any words (the input split at its zero bytes) are refused
// with one printable line or run. A run goes as the options say, except that it is
// headless and short and that every file it names lies in the fuzzer's own folder (the
// input script holding the option's value as its text), so that it never waits for a
// window or writes outside; it must end with a status, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

std::vector<std::string> Words(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"leapling"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    words.push_back(std::move(word));
    return words;
}

// The run the options ask for, kept inside the fuzzer's folder and a few frames long.
app::Options Contained(app::Options options) {
    const fuzz::fs::path folder = fuzz::FreshFolder("run");
    options.headless = true;
    options.frames = 3;
    options.seconds.reset();
    options.storeDir = (folder / "store").string();
    options.assetDir = fuzz::AssetsCopy().string();
    if (options.inputFile) {
        const std::string text = *options.inputFile;
        options.inputFile = (folder / "input.txt").string();
        fuzz::WriteFile(*options.inputFile, reinterpret_cast<const std::uint8_t*>(text.data()),
                        text.size());
    }
    if (options.screenshotFile) options.screenshotFile = (folder / "shot.png").string();
    if (options.tiledProjectFile) options.tiledProjectFile = (folder / "project.json").string();
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = Words(data, size);
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    const app::ParseResult parsed =
        app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!parsed.error.empty()) {
        fuzz::AbortOnRawBytes("an error", parsed.error);
        return 0;
    }
    if (parsed.options.help) return 0;
    static_cast<void>(app::RunApplication(Contained(parsed.options)));
    return 0;
}
