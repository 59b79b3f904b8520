#pragma once
// The engine's log: information, warning and error lines. Game code writes its own
// log lines through it; the desktop build sends them to stderr, tests keep them.
#include <string_view>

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

}  // namespace engine
