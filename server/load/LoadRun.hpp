#pragma once
// Our own load test of the services server: simulated players, each registered once, then
// submitting better scores, reading the leaderboard with their own rank and unlocking
// achievements in turn, spread over a few threads with keep-alive connections. A player
// whose instance stops answering moves to the next one, as behind a load balancer. At the
// end every write the server acknowledged is read back: a lost one is counted. Bounded in
// players and time, and it speaks only to 127.0.0.1.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace services {

struct LoadSettings {
    std::vector<std::string> urls;  // "http://127.0.0.1:PORT", one per instance
    int players = 1000;
    double seconds = 20.0;
    int threads = 32;
    std::string leaderboard;
    std::vector<std::string> achievements;
    pid_t killPid = 0;  // an instance to end with SIGKILL during the load
    double killAfter = 0.0;

    static constexpr int kMostPlayers = 10000;
    static constexpr double kLongestSeconds = 600.0;
    static constexpr int kMostThreads = 256;
    // "" when the settings may run, else what is wrong.
    std::string Problem() const;
};

struct LoadFigures {
    long requests = 0;  // answered with a success, registrations not counted
    long failures = 0;  // no answer or a server error
    double seconds = 0.0;
    double perSecond = 0.0;
    double p50Ms = 0.0;
    double p99Ms = 0.0;
    long acknowledgedWrites = 0;
    long lostWrites = 0;
    bool killed = false;

    std::string Report() const;
};

LoadFigures RunLoad(const LoadSettings& settings);

}  // namespace services
