#pragma once
// The desktop build's log: "info: …", "warning: …" or "error: …" lines on stderr.
#include "engine/core/Log.hpp"

namespace engine {

class StderrLog : public Log {
  public:
    void Write(LogLevel level, std::string_view message) override;
};

}  // namespace engine
