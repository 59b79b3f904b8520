#pragma once
// The API's endpoints as plain functions of a request: rate limits per address and per
// player, the bearer token checked against its stored hash, the body checked field by
// field, then the database. Every refusal is a 4xx with {"error": ..., "field": ...}; a
// database that is away is a 503. Nothing here throws; nothing here logs a token.
#include <functional>
#include <optional>
#include <string>

#include "server/Database.hpp"
#include "server/RateLimiter.hpp"
#include "server/RequestBodies.hpp"
#include "server/ServerConfig.hpp"

namespace services {

struct ApiRequest {
    std::string address;
    std::string authorization;  // the Authorization header, "Bearer <token>"
    std::string body;
    std::optional<std::string> top;  // the "top" query value of a leaderboard read
};

struct ApiReply {
    int status = 200;
    std::string body;  // JSON
};

struct RateLimits {
    double addressPerSecond = 20.0;
    double addressBurst = 60.0;
    double playerPerSecond = 5.0;
    double playerBurst = 20.0;
};

class ServicesApi {
  public:
    using LogLine = std::function<void(const std::string&)>;

    ServicesApi(const ServerConfig& config, Database& database, RateLimits limits, LogLine log);

    ApiReply Register(const ApiRequest& request);
    ApiReply SetName(const ApiRequest& request);
    ApiReply SubmitScore(const ApiRequest& request, const std::string& leaderboard);
    ApiReply Leaderboard(const ApiRequest& request, const std::string& leaderboard);
    ApiReply Unlock(const ApiRequest& request);
    ApiReply Achievements(const ApiRequest& request);

    static ApiReply Error(int status, const std::string& field, const std::string& message);

  private:
    // The player the request's token belongs to, or the refusal.
    std::variant<std::string, Refusal> Authenticate(const ApiRequest& request);
    template <typename Handle>
    ApiReply Guarded(const char* what, const ApiRequest& request, Handle handle);
    template <typename Handle>
    ApiReply AsPlayer(const char* what, const ApiRequest& request, Handle handle);
    const ScoreRange* Board(const std::string& leaderboard) const;

    const ServerConfig& config_;
    Database& database_;
    RateLimiter byAddress_;
    RateLimiter byPlayer_;
    LogLine log_;
};

}  // namespace services
