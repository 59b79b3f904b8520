#pragma once
// Kill-safety tests: a child process reports what it found on disk, then saves over and
// over until it is killed at a random moment. The kill times come from a printed seed;
// LEAPLING_DURABILITY_SEED=<seed> replays a run.
//
// The moments are counted in the processor time the saving takes, not on the wall clock:
// on a loaded machine a child may wait for a core for longer than a whole save, and kills
// timed by the wall clock would then mostly fall before its first save and prove little.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <type_traits>

namespace test {

// The child gives up by itself should the test die before killing it.
constexpr unsigned kSavingChildLifetimeSeconds = 20;

// How often the test looks at the child's processor time while it waits to kill it.
constexpr std::chrono::microseconds kKillPoll{20};

// The processor time `clock` (a process's or this thread's) has counted.
inline std::chrono::microseconds ProcessorTime(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::nanoseconds(now.tv_nsec));
}

// The processor time one call of `save` takes here, the mean of `times` calls.
inline std::chrono::microseconds TimeSaves(int times, const std::function<void()>& save) {
    const auto start = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < times; ++i) save();
    return (ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - start) / times;
}

// The moments of the kills after each child's report, from a seed that is printed: the
// one given to replay a run, else a fresh one. They fall up to two saves' processor time
// (and at least 3 ms of it) after the report, so that they land in every stage of a save
// however fast or slow saving is here.
class KillTimes {
  public:
    explicit KillTimes(std::chrono::microseconds saveDuration)
        : seed_(Seed()),
          span_(std::max(std::chrono::microseconds(3000), saveDuration * 2)),
          random_(seed_),
          delays_(0, span_.count()) {
        std::cout << "kill times from seed " << seed_ << " (LEAPLING_DURABILITY_SEED=" << seed_
                  << " replays them), spread over " << span_.count() << " us" << std::endl;
    }
    std::chrono::microseconds Next() { return std::chrono::microseconds(delays_(random_)); }
    std::uint32_t seed() const { return seed_; }

  private:
    static std::uint32_t Seed() {
        if (const char* given = std::getenv("LEAPLING_DURABILITY_SEED")) {
            return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
        }
        return std::random_device{}();
    }

    std::uint32_t seed_;
    std::chrono::microseconds span_;
    std::mt19937 random_;
    std::uniform_int_distribution<std::int64_t> delays_;
};

// Whether the child `child` has ended, leaving it to be waited for.
inline bool HasEnded(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid != 0;
}

// Waits until the child `child` has spent `delay` of processor time since now, or has ended;
// where its processor time cannot be read, `delay` on the wall clock.
inline void WaitForChildWork(pid_t child, std::chrono::microseconds delay) {
    clockid_t clock{};
    if (::clock_getcpuclockid(child, &clock) != 0) {
        std::this_thread::sleep_for(delay);
        return;
    }
    const auto start = ProcessorTime(clock);
    while (ProcessorTime(clock) - start < delay && !HasEnded(child)) {
        std::this_thread::sleep_for(kKillPoll);
    }
}

// Forks a child that runs `reportThenSave` (handed a pipe to write its report to; it must
// not return), kills it once it has worked `delay` (processor time) after its report and
// returns the report; nothing when the child failed or stopped by itself.
template <class Report>
std::optional<Report> StartThenKill(const std::function<void(int reportPipe)>& reportThenSave,
                                    std::chrono::microseconds delay) {
    static_assert(std::is_trivially_copyable_v<Report>);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(kSavingChildLifetimeSeconds);
        reportThenSave(pipeEnds[1]);
        ::_exit(3);
    }
    ::close(pipeEnds[1]);
    Report found{};
    const bool reported = child > 0 && ::read(pipeEnds[0], &found, sizeof found) == sizeof found;
    ::close(pipeEnds[0]);
    if (child < 0) return std::nullopt;
    if (reported) WaitForChildWork(child, delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return reported && killed ? std::optional<Report>(found) : std::nullopt;
}

// Writes the child's report to the test; a child that cannot ends at once.
template <class Report>
void SendReport(int reportPipe, const Report& found) {
    if (::write(reportPipe, &found, sizeof found) != sizeof found) ::_exit(1);
}

}  // namespace test
