/*
 * Prints log lines to stderr behind their level's name, and searches the lines kept in memory.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

void StderrLog::Write(LogLevel level, std::string_view message) {
    // The precision bounds the read, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

// Case counts, and an empty fragment matches any line of that level.
bool MemoryLog::Contains(LogLevel level, std::string_view fragment) const {
    for (const Line& line : lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
