#pragma once
// A log in front of another that collapses a run of identical lines, as system loggers do:
// the first line of the run goes through, the rest become one "(repeated N times)" line,
// written when a different line comes, when the log is flushed or ends, and every 10
// seconds of the clock while the run goes on. Lines that run every frame stay readable.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"

namespace engine {

class CollapsingLog : public Log {
  public:
    static constexpr double kReportSeconds = 10.0;

    // `out` and `clock` must outlive this log.
    CollapsingLog(Log& out, const WallClock& clock);
    ~CollapsingLog() override;
    CollapsingLog(const CollapsingLog&) = delete;
    CollapsingLog& operator=(const CollapsingLog&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    // Writes the count of the current run's repeats, if there are any.
    void Flush();

  private:
    bool Repeats(LogLevel level, std::string_view message) const;
    bool ReportIsDue(std::int64_t now) const;

    Log& out_;
    const WallClock& clock_;
    std::optional<LogLevel> level_;  // none until the first line
    std::string last_;
    long repeats_ = 0;  // since the run's last line or report
    std::int64_t since_ = 0;
};

}  // namespace engine
