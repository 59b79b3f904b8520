// leapling_services: the game's online achievements and leaderboards over PostgreSQL.
//   leapling_services --database "host=/run/pg dbname=leapling" [--port 8790] ...
// Runs in the foreground; SIGINT or SIGTERM stops it after the requests in progress.
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "server/Database.hpp"
#include "server/ServicesApi.hpp"
#include "server/ServicesServer.hpp"

namespace {

struct Settings {
    std::string host = "127.0.0.1";
    int port = 8790;
    std::string database;
    std::string config = LEAPLING_SERVICES_CONFIG;
    std::size_t threads = 16;
    services::RateLimits limits;
};

constexpr const char* kUsage =
    "usage: leapling_services --database CONNINFO [--host ADDRESS] [--port PORT]\n"
    "       [--config services.json] [--threads N] [--address-rate PER_SECOND]\n"
    "       [--player-rate PER_SECOND]\n";

double Number(const std::string& option, const std::string& text, double lowest, double highest) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= lowest && value <= highest)) {
        throw std::invalid_argument(option + " wants a number from " + std::to_string(lowest) +
                                    " to " + std::to_string(highest) + ", not '" + text + "'");
    }
    return value;
}

Settings Parse(int argc, char** argv) {
    Settings settings;
    const std::map<std::string, std::function<void(const std::string&)>> options = {
        {"--host", [&](const std::string& v) { settings.host = v; }},
        {"--port",
         [&](const std::string& v) {
             settings.port = static_cast<int>(Number("--port", v, 0, 65535));
         }},
        {"--database", [&](const std::string& v) { settings.database = v; }},
        {"--config", [&](const std::string& v) { settings.config = v; }},
        {"--threads",
         [&](const std::string& v) {
             settings.threads = static_cast<std::size_t>(Number("--threads", v, 1, 256));
         }},
        {"--address-rate",
         [&](const std::string& v) {
             settings.limits.addressPerSecond = Number("--address-rate", v, 0.01, 1e6);
             settings.limits.addressBurst = 3 * settings.limits.addressPerSecond;
         }},
        {"--player-rate",
         [&](const std::string& v) {
             settings.limits.playerPerSecond = Number("--player-rate", v, 0.01, 1e6);
             settings.limits.playerBurst = 4 * settings.limits.playerPerSecond;
         }},
    };
    for (int i = 1; i < argc; ++i) {
        const auto option = options.find(argv[i]);
        if (option == options.end())
            throw std::invalid_argument(std::string("unknown option '") + argv[i] + "'");
        if (i + 1 >= argc) throw std::invalid_argument(std::string(argv[i]) + " wants a value");
        option->second(argv[++i]);
    }
    if (settings.database.empty()) throw std::invalid_argument("--database is required");
    return settings;
}

void Log(const std::string& line) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::cerr << "leapling_services: " << line << std::endl;
}

// SIGINT and SIGTERM go to one waiting thread instead of interrupting the server's threads.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const Settings& settings) {
    const services::ServerConfig config = services::ServerConfig::FromFile(settings.config);
    services::Database database(settings.database, settings.threads);
    Log("database schema at version " + std::to_string(database.Migrate()));
    services::ServicesApi api(config, database, settings.limits, Log);
    services::ServicesServer server(api, settings.threads);
    const sigset_t signals = StopSignals();
    const int port = server.Bind(settings.host, settings.port);
    if (port == 0) {
        Log("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        Log(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
        server.Stop();
    });
    std::cout << "leapling_services: listening on http://" << settings.host << ":" << port
              << std::endl;
    server.Run();
    stopper.join();
    Log("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Serve(Parse(argc, argv));
    } catch (const std::invalid_argument& error) {
        std::cerr << "leapling_services: " << error.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& error) {
        Log(error.what());
        return 1;
    }
}
