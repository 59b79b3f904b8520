// Scripted input as --input reads it: any text parses to a script or to one line of error
// that prints no raw bytes, and a script plays out on the input without fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ScriptedInput.hpp"
#include "engine/core/Printable.hpp"
#include "engine/input/Input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    app::ScriptedInput script = app::ScriptedInput::Parse(text, "fuzz.input", error);
    if (!error.empty()) {
        const bool oneLine = error.find('\n') == std::string::npos && error.size() < 400;
        if (!oneLine || !engine::IsValidUtf8(error)) {
            std::fprintf(stderr, "a bad script's error is not one short line: %s\n",
                         engine::Printable(error, 300).c_str());
            std::abort();
        }
        return 0;
    }
    engine::Input input;
    for (double time = 0.0; !script.Finished() && time < 1e6; time = time * 2 + 0.25) {
        script.Apply(time, input);
    }
    return 0;
}
