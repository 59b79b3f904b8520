#pragma once
// A log that keeps every line in memory, so that tests can look at what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

class MemoryLog : public Log {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view message) override {
        lines.push_back({level, std::string(message)});
    }
    bool Contains(LogLevel level, std::string_view fragment) const {
        for (const Line& line : lines) {
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Line> lines;
};

}  // namespace engine
