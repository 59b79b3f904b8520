// The load test in short: simulated players against two real server processes on one
// database, one of them killed with SIGKILL while writes are in flight. Every write the
// server acknowledged must still be there, read back through the survivor.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "server/ServerConfig.hpp"
#include "server/load/LoadRun.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/PostgresCluster.hpp"

namespace {

// leapling_services as its own process on a free port, ended with the test.
class ServerProcess {
  public:
    explicit ServerProcess(const std::string& database) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            execl(LEAPLING_SERVICES_BINARY, LEAPLING_SERVICES_BINARY, "--database",
                  database.c_str(), "--port", "0", "--threads", "8", "--address-rate", "100000",
                  "--player-rate", "10000", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* lines = fdopen(out[0], "r");
        char line[256] = "";
        // "leapling_services: listening on http://127.0.0.1:PORT"
        if (std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            const auto at = text.find("http://");
            if (at != std::string::npos)
                url_ = text.substr(at, text.find_last_not_of("\r\n") + 1 - at);
        }
        std::fclose(lines);
    }
    ~ServerProcess() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& url() const { return url_; }

  private:
    pid_t pid_ = 0;
    std::string url_;
};

TEST(ServicesLoad, NoAcknowledgedWriteIsLostWhenAnInstanceIsKilledDuringTheLoad) {
    const std::string database = test::PostgresCluster::Shared().NewDatabase();
    ServerProcess first(database);
    ServerProcess second(database);
    ASSERT_FALSE(first.url().empty());
    ASSERT_FALSE(second.url().empty());

    const auto ids = services::ServerConfig::FromFile(std::string(LEAPLING_SOURCE_DIR) +
                                                      "/assets/config/services.json");
    services::LoadSettings settings;
    settings.urls = {first.url(), second.url()};
    settings.players = 60;
    settings.seconds = 3.0;
    settings.threads = 6;
    settings.leaderboard = ids.leaderboards.begin()->first;
    settings.achievements.assign(ids.achievements.begin(), ids.achievements.end());
    settings.killPid = first.pid();
    settings.killAfter = 1.0;
    ASSERT_EQ(settings.Problem(), "");

    const services::LoadFigures figures = services::RunLoad(settings);
    EXPECT_TRUE(figures.killed);
    EXPECT_GT(figures.requests, 100) << figures.Report();
    EXPECT_GT(figures.acknowledgedWrites, 60) << figures.Report();
    EXPECT_EQ(figures.lostWrites, 0) << figures.Report();
}

TEST(ServicesLoad, SpeaksOnlyTo127001AndStaysBounded) {
    services::LoadSettings settings;
    settings.leaderboard = "board";
    settings.achievements = {"one"};
    settings.urls = {"http://example.org:8790"};
    EXPECT_NE(settings.Problem().find("not on 127.0.0.1"), std::string::npos);
    settings.urls = {"http://127.0.0.1:8790"};
    EXPECT_EQ(settings.Problem(), "");
    settings.players = services::LoadSettings::kMostPlayers + 1;
    EXPECT_NE(settings.Problem(), "");
    settings.players = 10;
    settings.seconds = services::LoadSettings::kLongestSeconds + 1;
    EXPECT_NE(settings.Problem(), "");
}

}  // namespace
