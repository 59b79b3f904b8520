#pragma once
// The game program run for real by a test: what it printed and how it exited. Its stderr
// is captured with its stdout unless the test only wants stdout.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/BuildPaths.hpp"

namespace test {

struct ProgramRun {
    std::string output;
    int status;  // the exit status; -1 when it did not exit by itself
};

// `arguments` go to the shell as they are, so quote any path in them.
inline ProgramRun RunGame(const std::string& arguments, bool mergeStderr = true) {
    const std::string command = std::string("'") + LEAPLING_GAME_BINARY + "' " + arguments +
                                (mergeStderr ? " 2>&1" : " 2>/dev/null");
    ProgramRun run{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test
