#include "server/ServicesApi.hpp"

#include <nlohmann/json.hpp>

#include "server/TokenHash.hpp"

namespace services {

namespace {

using json = nlohmann::json;

constexpr std::size_t kPlayerIdBytes = 16;
constexpr std::size_t kSecretBytes = 32;
constexpr const char* kBearer = "Bearer ";

ApiReply Ok(const json& body, int status = 200) {
    return {status, body.dump()};
}

ApiReply FromRefusal(const Refusal& refusal) {
    return ServicesApi::Error(refusal.status, refusal.field, refusal.message);
}

json EntryJson(const RankedEntry& entry) {
    return {{"rank", entry.rank},
            {"player", entry.player},
            {"name", entry.name},
            {"score", entry.score}};
}

// A player's name until they choose one.
std::string StartingName(const std::string& id) {
    return "Player " + id.substr(0, 6);
}

}  // namespace

ServicesApi::ServicesApi(const ServerConfig& config, Database& database, RateLimits limits,
                         LogLine log)
    : config_(config),
      database_(database),
      byAddress_(limits.addressPerSecond, limits.addressBurst),
      byPlayer_(limits.playerPerSecond, limits.playerBurst),
      log_(std::move(log)) {}

ApiReply ServicesApi::Error(int status, const std::string& field, const std::string& message) {
    return {status, json{{"error", field + " " + message}, {"field", field}}.dump()};
}

template <typename Handle>
ApiReply ServicesApi::Guarded(const char* what, const ApiRequest& request, Handle handle) {
    if (!byAddress_.Allow(request.address, RateLimiter::Clock::now())) {
        return Error(429, "address", "has made too many requests; wait a moment");
    }
    try {
        return handle();
    } catch (const DatabaseUnavailable& error) {
        log_(std::string(what) + ": the database is unavailable: " + error.what());
        return Error(503, "database", "is unavailable; try again later");
    } catch (const std::exception& error) {
        log_(std::string(what) + ": " + error.what());
        return Error(500, "server", "failed on this request");
    }
}

std::variant<std::string, Refusal> ServicesApi::Authenticate(const ApiRequest& request) {
    const Refusal refused{401, "token", "is missing or not this player's"};
    const std::string& header = request.authorization;
    if (!header.starts_with(kBearer)) return refused;
    const std::string token = header.substr(std::string(kBearer).size());
    const auto dot = token.find('.');
    if (dot == std::string::npos) return refused;
    const std::string player = token.substr(0, dot);
    const std::string given = HashToken(token.substr(dot + 1));
    // An unknown player is compared against a hash too, so both take the same time.
    const std::string stored =
        database_.TokenHashOf(player).value_or(std::string(given.size(), '-'));
    if (!SameHash(given, stored)) return refused;
    return player;
}

template <typename Handle>
ApiReply ServicesApi::AsPlayer(const char* what, const ApiRequest& request, Handle handle) {
    return Guarded(what, request, [&] {
        auto player = Authenticate(request);
        if (auto* refusal = std::get_if<Refusal>(&player)) return FromRefusal(*refusal);
        const std::string& id = std::get<std::string>(player);
        if (!byPlayer_.Allow(id, RateLimiter::Clock::now())) {
            return Error(429, "player", "has made too many requests; wait a moment");
        }
        return handle(id);
    });
}

const ScoreRange* ServicesApi::Board(const std::string& leaderboard) const {
    return config_.Leaderboard(leaderboard);
}

ApiReply ServicesApi::Register(const ApiRequest& request) {
    return Guarded("register", request, [&] {
        const auto body = ReadNameBody(request.body, false);
        if (auto* refusal = std::get_if<Refusal>(&body)) return FromRefusal(*refusal);
        const std::string id = RandomHex(kPlayerIdBytes);
        const std::string secret = RandomHex(kSecretBytes);
        const std::string name = std::get<NameBody>(body).name.value_or(StartingName(id));
        database_.AddPlayer(id, HashToken(secret), name);
        return Ok({{"player", id}, {"token", id + "." + secret}, {"name", name}}, 201);
    });
}

ApiReply ServicesApi::SetName(const ApiRequest& request) {
    return AsPlayer("set name", request, [&](const std::string& player) {
        const auto body = ReadNameBody(request.body, true);
        if (auto* refusal = std::get_if<Refusal>(&body)) return FromRefusal(*refusal);
        const std::string& name = *std::get<NameBody>(body).name;
        database_.SetName(player, name);
        return Ok({{"player", player}, {"name", name}});
    });
}

ApiReply ServicesApi::SubmitScore(const ApiRequest& request, const std::string& leaderboard) {
    return AsPlayer("submit score", request, [&](const std::string& player) {
        const ScoreRange* range = Board(leaderboard);
        if (!range) return Error(404, "leaderboardId", "is not a leaderboard of this game");
        const auto body = ReadScoreBody(request.body, *range);
        if (auto* refusal = std::get_if<Refusal>(&body)) return FromRefusal(*refusal);
        const BestScore best =
            database_.SubmitScore(leaderboard, player, std::get<ScoreBody>(body).score);
        return Ok({{"leaderboard", leaderboard}, {"best", best.score}, {"date", best.date}});
    });
}

ApiReply ServicesApi::Leaderboard(const ApiRequest& request, const std::string& leaderboard) {
    return Guarded("leaderboard", request, [&] {
        if (!Board(leaderboard)) {
            return Error(404, "leaderboardId", "is not a leaderboard of this game");
        }
        const auto top = ReadTop(request.top);
        if (auto* refusal = std::get_if<Refusal>(&top)) return FromRefusal(*refusal);
        json entries = json::array();
        for (const RankedEntry& entry : database_.Top(leaderboard, std::get<int>(top))) {
            entries.push_back(EntryJson(entry));
        }
        json reply = {{"leaderboard", leaderboard}, {"entries", entries}};
        if (request.authorization.empty()) return Ok(reply);
        auto player = Authenticate(request);
        if (auto* refusal = std::get_if<Refusal>(&player)) return FromRefusal(*refusal);
        const auto own = database_.RankOf(leaderboard, std::get<std::string>(player));
        reply["own"] = own ? EntryJson(*own) : json(nullptr);
        return Ok(reply);
    });
}

ApiReply ServicesApi::Unlock(const ApiRequest& request) {
    return AsPlayer("unlock", request, [&](const std::string& player) {
        const auto body = ReadUnlockBody(request.body, config_);
        if (auto* refusal = std::get_if<Refusal>(&body)) return FromRefusal(*refusal);
        const UnlockRecord unlock =
            database_.Unlock(player, std::get<UnlockBody>(body).achievement);
        return Ok(
            {{"achievement", unlock.achievement}, {"date", unlock.date}, {"first", unlock.first}},
            unlock.first ? 201 : 200);
    });
}

ApiReply ServicesApi::Achievements(const ApiRequest& request) {
    return AsPlayer("achievements", request, [&](const std::string& player) {
        json unlocks = json::array();
        for (const UnlockRecord& unlock : database_.Unlocks(player)) {
            unlocks.push_back({{"achievement", unlock.achievement}, {"date", unlock.date}});
        }
        return Ok({{"player", player}, {"achievements", unlocks}});
    });
}

}  // namespace services
