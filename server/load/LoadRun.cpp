#include "server/load/LoadRun.hpp"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace services {

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kLocal = "http://127.0.0.1:";

struct Player {
    std::string token;
    std::size_t instance = 0;
    std::int64_t score = 0;  // the best the server acknowledged
    std::set<std::string> unlocked;
    int step = 0;
};

struct Clients {
    explicit Clients(const std::vector<std::string>& urls) {
        for (const std::string& url : urls) {
            auto client = std::make_unique<httplib::Client>(url);
            client->set_keep_alive(true);
            client->set_tcp_nodelay(true);
            client->set_connection_timeout(2, 0);
            client->set_read_timeout(5, 0);
            all.push_back(std::move(client));
        }
    }
    std::vector<std::unique_ptr<httplib::Client>> all;
};

httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

bool Ok(const httplib::Result& result) {
    return result && result->status >= 200 && result->status < 300;
}

// One player's next request against its instance; true when the server acknowledged it.
bool Act(Player& player, httplib::Client& client, const LoadSettings& settings) {
    const int kind = player.step++ % 4;
    if (kind <= 1) {
        const std::int64_t score = player.score + 1;
        const auto result =
            client.Post(("/v1/leaderboards/" + settings.leaderboard + "/scores").c_str(),
                        Bearer(player.token), json{{"score", score}}.dump(), "application/json");
        if (Ok(result)) player.score = score;
        return Ok(result);
    }
    if (kind == 2) {
        return Ok(client.Get(("/v1/leaderboards/" + settings.leaderboard + "?top=10").c_str(),
                             Bearer(player.token)));
    }
    const std::string& achievement =
        settings
            .achievements[static_cast<std::size_t>(player.step / 4) % settings.achievements.size()];
    const auto result = client.Post("/v1/players/me/achievements", Bearer(player.token),
                                    json{{"achievement", achievement}}.dump(), "application/json");
    if (Ok(result)) player.unlocked.insert(achievement);
    return Ok(result);
}

void Register(std::vector<Player>& players, Clients& clients) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        player.instance = i % clients.all.size();
        for (std::size_t attempt = 0; attempt < 2 * clients.all.size() && player.token.empty();
             ++attempt) {
            const auto result =
                clients.all[player.instance]->Post("/v1/players", "{}", "application/json");
            if (Ok(result)) {
                player.token = json::parse(result->body, nullptr, false).value("token", "");
            } else {
                player.instance = (player.instance + 1) % clients.all.size();
            }
        }
    }
}

// Whether what the server acknowledged to `player` is still there.
long LostWrites(const Player& player, Clients& clients, const LoadSettings& settings) {
    for (std::size_t i = 0; i < clients.all.size(); ++i) {
        httplib::Client& client = *clients.all[(player.instance + i) % clients.all.size()];
        const auto board = client.Get(
            ("/v1/leaderboards/" + settings.leaderboard + "?top=1").c_str(), Bearer(player.token));
        const auto unlocks = client.Get("/v1/players/me/achievements", Bearer(player.token));
        if (!Ok(board) || !Ok(unlocks)) continue;
        const json own = json::parse(board->body, nullptr, false).value("own", json());
        long lost = 0;
        if (player.score > 0 && (!own.is_object() || own.value("score", 0) < player.score)) ++lost;
        std::set<std::string> stored;
        for (const json& unlock :
             json::parse(unlocks->body, nullptr, false).value("achievements", json::array())) {
            stored.insert(unlock.value("achievement", ""));
        }
        for (const std::string& id : player.unlocked) lost += stored.contains(id) ? 0 : 1;
        return lost;
    }
    return static_cast<long>(player.unlocked.size()) + (player.score > 0 ? 1 : 0);
}

double Percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

}  // namespace

std::string LoadSettings::Problem() const {
    if (urls.empty()) return "no instance to load";
    for (const std::string& url : urls) {
        if (!url.starts_with(kLocal))
            return "'" + url + "' is not on 127.0.0.1 (" + kLocal + "PORT)";
    }
    if (players < 1 || players > kMostPlayers)
        return "players must be 1 to " + std::to_string(kMostPlayers);
    if (!(seconds > 0.0 && seconds <= kLongestSeconds))
        return "seconds must be above 0 and at most 600";
    if (threads < 1 || threads > kMostThreads) return "threads must be 1 to 256";
    if (leaderboard.empty() || achievements.empty()) return "no leaderboard or achievements to use";
    return "";
}

LoadFigures RunLoad(const LoadSettings& settings) {
    std::vector<Player> players(static_cast<std::size_t>(settings.players));
    {
        Clients clients(settings.urls);
        Register(players, clients);
    }
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(settings.seconds));
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failures = 0;
    std::vector<std::thread> workers;
    const auto threads = static_cast<std::size_t>(std::min(settings.threads, settings.players));
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Clients clients(settings.urls);
            std::vector<double> mine;
            while (Clock::now() < end) {
                for (std::size_t i = t; i < players.size() && Clock::now() < end; i += threads) {
                    Player& player = players[i];
                    if (player.token.empty()) continue;
                    const auto before = Clock::now();
                    if (Act(player, *clients.all[player.instance], settings)) {
                        mine.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - before)
                                .count());
                    } else {
                        ++failures;
                        player.instance = (player.instance + 1) % clients.all.size();
                    }
                }
            }
            const std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    LoadFigures figures;
    if (settings.killPid > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(settings.killAfter));
        figures.killed = ::kill(settings.killPid, SIGKILL) == 0;
    }
    for (std::thread& worker : workers) worker.join();
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.requests = static_cast<long>(latencies.size());
    figures.failures = failures;
    figures.perSecond = static_cast<double>(figures.requests) / figures.seconds;
    std::sort(latencies.begin(), latencies.end());
    figures.p50Ms = Percentile(latencies, 0.50);
    figures.p99Ms = Percentile(latencies, 0.99);
    Clients clients(settings.urls);
    for (const Player& player : players) {
        figures.acknowledgedWrites +=
            static_cast<long>(player.unlocked.size()) + (player.score > 0 ? 1 : 0);
        figures.lostWrites += LostWrites(player, clients, settings);
    }
    return figures;
}

std::string LoadFigures::Report() const {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%ld requests in %.1f s: %.0f per second, p50 %.2f ms, p99 %.2f ms, %ld failed; "
                  "%ld acknowledged writes (best scores and unlocks), %ld lost%s",
                  requests, seconds, perSecond, p50Ms, p99Ms, failures, acknowledgedWrites,
                  lostWrites, killed ? "; one instance killed with SIGKILL during the load" : "");
    return text;
}

}  // namespace services
