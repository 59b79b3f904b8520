#pragma once
// A private PostgreSQL for the tests of the online services: initdb into a temporary
// folder, the server started on its own socket folder (no network address) and stopped
// with the cluster. As root it runs as the unprivileged "nobody", as PostgreSQL requires.
// A machine without PostgreSQL 15 fails the test that asks for it, saying what to install;
// nothing is skipped. One cluster serves a whole test process; each test takes a fresh
// database of it.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

class PostgresCluster {
  public:
    static constexpr const char* kBinaries = "/usr/lib/postgresql/15/bin";

    PostgresCluster() {
        if (!std::filesystem::exists(std::filesystem::path(kBinaries) / "initdb")) {
            throw std::runtime_error(std::string("PostgreSQL 15 is missing (no ") + kBinaries +
                                     "/initdb): install the package postgresql; "
                                     "bash tools/dev test installs it");
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leapling-pg-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "run");
        if (geteuid() == 0) {
            for (const auto& path : {root_, root_ / "run"}) {
                if (chown(path.c_str(), kNobody, kNobody) != 0) {
                    throw std::runtime_error("cannot hand " + path.string() + " to nobody");
                }
            }
        }
        Tool({"initdb", "-D", Data(), "-U", "leapling", "-A", "trust", "-E", "UTF8", "--no-sync"});
        // Only the tests' own server dies during them, never the database, so it need not
        // force its writes to disk.
        Tool({"pg_ctl", "-D", Data(), "-l", (root_ / "postgres.log").string(), "-w", "-o",
              "-k " + Sockets() + " -c listen_addresses='' -c fsync=off -c max_connections=200",
              "start"});
        started_ = true;
    }
    ~PostgresCluster() {
        if (started_) {
            try {
                Tool({"pg_ctl", "-D", Data(), "-w", "-m", "immediate", "stop"});
            } catch (const std::exception&) {
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The cluster of this test process, started on first use.
    static PostgresCluster& Shared() {
        static PostgresCluster cluster;
        return cluster;
    }

    // A new, empty database; its connection string.
    std::string NewDatabase() {
        const std::string name = "test" + std::to_string(++databases_);
        pqxx::connection admin(Connection("postgres"));
        pqxx::nontransaction work(admin);
        work.exec("CREATE DATABASE " + work.quote_name(name));
        return Connection(name);
    }

    std::string Connection(const std::string& database) const {
        return "host=" + Sockets() + " user=leapling dbname=" + database;
    }

  private:
    static constexpr uid_t kNobody = 65534;

    std::string Data() const { return (root_ / "data").string(); }
    std::string Sockets() const { return (root_ / "run").string(); }

    // Runs a PostgreSQL program, as nobody under root; throws with its output on failure.
    void Tool(std::vector<std::string> arguments) const {
        arguments[0] = std::string(kBinaries) + "/" + arguments[0];
        if (geteuid() == 0) arguments.insert(arguments.begin(), {"runuser", "-u", "nobody", "--"});
        const std::string log = (root_ / "tool.log").string();
        const pid_t child = fork();
        if (child == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        std::ifstream in(log);
        std::ostringstream output;
        output << in.rdbuf();
        throw std::runtime_error("PostgreSQL's " + arguments[geteuid() == 0 ? 4 : 0] +
                                 " failed:\n" + output.str());
    }

    std::filesystem::path root_;
    bool started_ = false;
    int databases_ = 0;
};

}  // namespace test
