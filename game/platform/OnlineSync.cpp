#include "game/platform/OnlineSync.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace game {

namespace {

using json = nlohmann::json;

constexpr const char* kLabel = "game services";

bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

// Worth trying again later: no answer, a timeout, too many requests, or the server's fault.
bool IsPassing(int status) {
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

std::optional<LeaderboardRow> RowOf(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const json rank = entry.value("rank", json());
    const json name = entry.value("name", json());
    const json score = entry.value("score", json());
    if (!rank.is_number_integer() || !name.is_string() || !score.is_number_integer()) {
        return std::nullopt;
    }
    return LeaderboardRow{rank.get<std::int64_t>(), name.get<std::string>(),
                          score.get<std::int64_t>()};
}

}  // namespace

OnlineSync::OnlineSync(std::string url, std::unique_ptr<ServicesTransport> transport,
                       Ledger& ledger, engine::Log& log)
    : url_(std::move(url)), ledger_(ledger), log_(log), transport_(std::move(transport)) {}

void OnlineSync::Step(double seconds) {
    transport_->Deliver();
    rankingAge_ += seconds;
    if (inFlight_) return;
    if (retryIn_ > 0.0) {
        retryIn_ -= seconds;
        return;
    }
    SendNext();
}

LeaderboardView OnlineSync::Leaderboard(const std::string& leaderboardId) {
    if (leaderboardId != watched_) {
        watched_ = leaderboardId;
        ranking_ = {};
        rankingAge_ = kRankingSeconds;
    }
    watchedAsked_ = true;
    return ranking_;
}

void OnlineSync::SendNext() {
    const std::string token = ledger_.PlayerToken();
    if (token.empty()) {
        Send({"POST", "/v1/players", "{}", ""}, &OnlineSync::OnRegistered);
        return;
    }
    if (const auto unlock = ledger_.UnsentUnlock(refused_)) {
        sending_ = *unlock;
        Send({"POST", "/v1/players/me/achievements", json{{"achievement", *unlock}}.dump(), token},
             &OnlineSync::OnUnlocked);
        return;
    }
    if (const auto score = ledger_.UnsentScore(refused_)) {
        sending_ = score->first;
        sendingScore_ = score->second;
        Send({"POST", "/v1/leaderboards/" + score->first + "/scores",
              json{{"score", score->second}}.dump(), token},
             &OnlineSync::OnScored);
        return;
    }
    // Only while someone is looking: the panel asks on each frame it is open.
    if (!watched_.empty() && std::exchange(watchedAsked_, false) &&
        rankingAge_ >= kRankingSeconds) {
        sending_ = watched_;
        Send({"GET", "/v1/leaderboards/" + watched_ + "?top=" + std::to_string(kRankingRows), "",
              token},
             &OnlineSync::OnRanking);
    }
}

void OnlineSync::Send(ServicesRequest request, void (OnlineSync::*handle)(const ServicesReply&)) {
    inFlight_ = true;
    transport_->Send(std::move(request), [this, handle](const ServicesReply& reply) {
        inFlight_ = false;
        (this->*handle)(reply);
    });
}

bool OnlineSync::Accepted(const ServicesReply& reply, const std::string& item) {
    if (IsSuccess(reply.status)) {
        Succeeded();
        return true;
    }
    if (reply.status == 401) {
        log_.Warning(std::string(kLabel) + ": " + url_ +
                     " no longer knows this player; registering again");
        ledger_.KeepToken("");
    } else if (IsPassing(reply.status)) {
        retryIn_ = std::min(kLongestRetrySeconds, kFirstRetrySeconds * std::pow(2.0, failures_));
        ++failures_;
        if (!std::exchange(reportedDown_, true)) {
            log_.Warning(
                std::string(kLabel) + ": " + url_ + " cannot be reached (" +
                (reply.status == 0 ? "no answer" : "status " + std::to_string(reply.status)) +
                "); kept on this device and sent later");
        }
    } else {
        log_.Warning(std::string(kLabel) + ": " + url_ + " refuses " + json(item).dump() +
                     " (status " + std::to_string(reply.status) + "); kept on this device");
        refused_.insert(item);
    }
    return false;
}

void OnlineSync::Succeeded() {
    failures_ = 0;
    if (std::exchange(reportedDown_, false)) {
        log_.Info(std::string(kLabel) + ": " + url_ + " reached again");
    }
}

void OnlineSync::OnRegistered(const ServicesReply& reply) {
    if (!Accepted(reply, "player")) return;
    const json body = json::parse(reply.body, nullptr, false);
    const json token = body.is_object() ? body.value("token", json()) : json();
    if (!token.is_string() || token.get<std::string>().empty()) {
        log_.Warning(std::string(kLabel) + ": " + url_ +
                     " answered a registration without a token");
        retryIn_ = kLongestRetrySeconds;
        return;
    }
    ledger_.KeepToken(token.get<std::string>());
}

void OnlineSync::OnUnlocked(const ServicesReply& reply) {
    if (Accepted(reply, sending_)) ledger_.MarkUnlockSent(sending_);
}

void OnlineSync::OnScored(const ServicesReply& reply) {
    if (Accepted(reply, sending_)) ledger_.MarkScoreSent(sending_, sendingScore_);
}

void OnlineSync::OnRanking(const ServicesReply& reply) {
    rankingAge_ = 0.0;
    if (sending_ != watched_) return;
    if (!Accepted(reply, sending_)) {
        ranking_.online = false;
        return;
    }
    const json body = json::parse(reply.body, nullptr, false);
    LeaderboardView view{true, {}, std::nullopt};
    if (body.is_object() && body.value("entries", json()).is_array()) {
        for (const json& entry : body["entries"]) {
            if (auto row = RowOf(entry)) view.top.push_back(std::move(*row));
        }
        if (body.contains("own")) view.own = RowOf(body["own"]);
    }
    ranking_ = std::move(view);
}

}  // namespace game
