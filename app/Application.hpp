#pragma once
// The desktop program: from the parsed command line to a headless run or a window, with
// scripted input, the closing screenshot and the state dump.
#include "app/CommandLine.hpp"

namespace app {

// Runs the game; returns the process exit status (2 for a bad option or missing file).
int RunApplication(const Options& options);

}  // namespace app
