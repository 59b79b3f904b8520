#pragma once
// The engine's log: information, warning and error lines. Game code writes its own
// log lines through it; the desktop build sends them to stderr, tests keep them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

// Writes "info: …", "warning: …" or "error: …" lines to stderr.
class StderrLog : public Log {
public:
    void Write(LogLevel level, std::string_view message) override;
};

// Keeps every line in memory, so that tests can look at what was logged.
class MemoryLog : public Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view message) override {
        lines.push_back({level, std::string(message)});
    }
    bool Contains(LogLevel level, std::string_view fragment) const;

    std::vector<Line> lines;
};

}  // namespace engine
