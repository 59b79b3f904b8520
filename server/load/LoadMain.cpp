// leapling_services_load: the services server under load, from 127.0.0.1 only.
//   leapling_services_load --url http://127.0.0.1:8790 [--url ...] [--players 1000]
//       [--seconds 20] [--threads 32] [--kill PID --kill-after SECONDS]
// Prints the figures; exits 1 when an acknowledged write was lost.
#include <cstdlib>
#include <iostream>
#include <string>

#include "server/ServerConfig.hpp"
#include "server/load/LoadRun.hpp"

int main(int argc, char** argv) {
    services::LoadSettings settings;
    std::string config = LEAPLING_SERVICES_CONFIG;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--url") {
            settings.urls.push_back(value);
        } else if (option == "--players") {
            settings.players = std::atoi(value.c_str());
        } else if (option == "--seconds") {
            settings.seconds = std::atof(value.c_str());
        } else if (option == "--threads") {
            settings.threads = std::atoi(value.c_str());
        } else if (option == "--kill") {
            settings.killPid = std::atoi(value.c_str());
        } else if (option == "--kill-after") {
            settings.killAfter = std::atof(value.c_str());
        } else if (option == "--config") {
            config = value;
        } else {
            std::cerr << "leapling_services_load: unknown option '" << option << "'\n";
            return 2;
        }
    }
    try {
        const services::ServerConfig ids = services::ServerConfig::FromFile(config);
        settings.leaderboard = ids.leaderboards.begin()->first;
        settings.achievements.assign(ids.achievements.begin(), ids.achievements.end());
    } catch (const std::exception& error) {
        std::cerr << "leapling_services_load: " << error.what() << "\n";
        return 2;
    }
    if (const std::string problem = settings.Problem(); !problem.empty()) {
        std::cerr << "leapling_services_load: " << problem << "\n";
        return 2;
    }
    const services::LoadFigures figures = services::RunLoad(settings);
    std::cout << figures.Report() << std::endl;
    return figures.lostWrites == 0 ? 0 : 1;
}
