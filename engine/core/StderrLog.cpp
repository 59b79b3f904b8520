/*
 * Formats a log line as its level's name, a colon and the message, and prints it to stderr in one
 * call.
 */
#include "engine/core/StderrLog.hpp"

#include <cstdio>

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "log";
}
}  // namespace

void StderrLog::Write(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace engine
