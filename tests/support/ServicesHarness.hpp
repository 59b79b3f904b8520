#pragma once
// The online services server in the test's own process, over a fresh database of the
// tests' PostgreSQL, listening on a free port of 127.0.0.1 until the harness goes; and a
// client that speaks to it as the game does.
#include <httplib.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "server/Database.hpp"
#include "server/ServerConfig.hpp"
#include "server/ServicesApi.hpp"
#include "server/ServicesServer.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/PostgresCluster.hpp"

namespace test {

struct Reply {
    int status = 0;  // 0: no answer
    nlohmann::json body;
};

class ServicesHarness {
  public:
    static constexpr const char* kLevelBoard = "CgkIq4mLp9sWEAIQCA";
    static constexpr const char* kLevel5 = "CgkIq4mLp9sWEAIQAQ";

    explicit ServicesHarness(services::RateLimits limits = Generous())
        : ServicesHarness(PostgresCluster::Shared().NewDatabase(), limits) {}

    ServicesHarness(std::string database, services::RateLimits limits)
        : database_(std::move(database)),
          config_(services::ServerConfig::FromFile(std::string(LEAPLING_SOURCE_DIR) +
                                                   "/assets/config/services.json")),
          store_(database_, 4),
          api_(config_, store_, limits, [this](const std::string& line) {
              const std::lock_guard lock(logMutex_);
              log_ += line + "\n";
          }) {
        store_.Migrate();
        Start();
    }
    ~ServicesHarness() { Stop(); }

    // Limits no test reaches unless it means to.
    static services::RateLimits Generous() { return {1000.0, 1000.0, 1000.0, 1000.0}; }

    void Start() {
        server_ = std::make_unique<services::ServicesServer>(api_, 4);
        port_ = server_->Bind("127.0.0.1", port_);
        if (port_ == 0) throw std::runtime_error("the services server cannot bind a port");
        thread_ = std::thread([this] { server_->Run(); });
        httplib::Client probe("127.0.0.1", port_);
        while (!probe.Get("/v1/health")) std::this_thread::yield();
    }
    // The port stays, so Start brings the server back where clients expect it.
    void Stop() {
        if (!server_) return;
        server_->Stop();
        thread_.join();
        server_.reset();
    }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& database() const { return database_; }

    Reply Send(const std::string& method, const std::string& path, const std::string& body = "",
               const std::string& token = "") const {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        httplib::Result result = method == "GET" ? client.Get(path.c_str(), headers)
                                 : method == "PUT"
                                     ? client.Put(path.c_str(), headers, body, "application/json")
                                     : client.Post(path.c_str(), headers, body, "application/json");
        if (!result) return {};
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }

    // A new player's token.
    std::string Register(const std::string& name = "") const {
        const nlohmann::json body =
            name.empty() ? nlohmann::json::object() : nlohmann::json{{"name", name}};
        return Send("POST", "/v1/players", body.dump()).body.value("token", "");
    }
    Reply Submit(const std::string& token, std::int64_t score) const {
        return Send("POST", std::string("/v1/leaderboards/") + kLevelBoard + "/scores",
                    nlohmann::json{{"score", score}}.dump(), token);
    }
    Reply Board(int top, const std::string& token = "") const {
        return Send("GET",
                    std::string("/v1/leaderboards/") + kLevelBoard + "?top=" + std::to_string(top),
                    "", token);
    }
    Reply Unlock(const std::string& token, const std::string& achievement) const {
        return Send("POST", "/v1/players/me/achievements",
                    nlohmann::json{{"achievement", achievement}}.dump(), token);
    }

  private:
    std::string database_;
    services::ServerConfig config_;
    services::Database store_;
    std::mutex logMutex_;
    std::string log_;
    services::ServicesApi api_;
    std::unique_ptr<services::ServicesServer> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace test
