#include "engine/core/CollapsingLog.hpp"

namespace engine {

CollapsingLog::CollapsingLog(Log& out, const WallClock& clock) : out_(out), clock_(clock) {}

CollapsingLog::~CollapsingLog() {
    Flush();
}

void CollapsingLog::Write(LogLevel level, std::string_view message) {
    const std::int64_t now = clock_.LocalTicks();
    if (Repeats(level, message)) {
        ++repeats_;
        if (ReportIsDue(now)) {
            Flush();
            // The same run goes on, but the next report is now a full interval away.
            since_ = now;
        }
        return;
    }
    Flush();
    level_ = level;
    last_ = message;
    since_ = now;
    out_.Write(level, message);
}

void CollapsingLog::Flush() {
    if (repeats_ == 0) return;
    out_.Write(*level_, repeats_ == 1 ? std::string("(repeated once)")
                                      : "(repeated " + std::to_string(repeats_) + " times)");
    repeats_ = 0;
}

bool CollapsingLog::Repeats(LogLevel level, std::string_view message) const {
    // An unset level_ equals no level, so even an empty first line goes through.
    return level_ == level && last_ == message;
}

bool CollapsingLog::ReportIsDue(std::int64_t now) const {
    constexpr auto kReportTicks =
        static_cast<std::int64_t>(kReportSeconds * WallClock::kTicksPerSecond);
    // A clock set back counts as a due report, so a run never goes unreported for long.
    return now - since_ >= kReportTicks || now < since_;
}

}  // namespace engine
