#pragma once
// The device's achievements and best scores carried to the online server, in the
// background: the local record stays the truth, and the sync sends what the server has not
// acknowledged yet, one request at a time: an anonymous player first, then each unlock and
// each better score. A failure (no answer, busy, a server error) waits and tries again,
// 1 s, 2 s, 4 s ... up to a minute; a request the server refuses as wrong is left for the
// next start; a token the server no longer knows is replaced by a new player, to whom
// everything is sent again. While someone looks at a leaderboard it is read every 15 s.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "game/platform/GameServicesPackage.hpp"
#include "game/platform/ServicesTransport.hpp"

namespace engine {
class Log;
}

namespace game {

class OnlineSync {
  public:
    static constexpr double kFirstRetrySeconds = 1.0;
    static constexpr double kLongestRetrySeconds = 60.0;
    static constexpr double kRankingSeconds = 15.0;
    static constexpr int kRankingRows = 10;

    // What the sync sends from and marks as acknowledged: the device's own record.
    class Ledger {
      public:
        using Score = std::pair<std::string, std::int64_t>;

        virtual ~Ledger() = default;
        virtual std::string PlayerToken() const = 0;
        // A new token; "" forgets the player and every acknowledgement with it.
        virtual void KeepToken(const std::string& token) = 0;
        virtual std::optional<std::string> UnsentUnlock(
            const std::set<std::string>& skip) const = 0;
        virtual void MarkUnlockSent(const std::string& achievementId) = 0;
        virtual std::optional<Score> UnsentScore(const std::set<std::string>& skip) const = 0;
        virtual void MarkScoreSent(const std::string& leaderboardId, std::int64_t score) = 0;
    };

    OnlineSync(std::string url, std::unique_ptr<ServicesTransport> transport, Ledger& ledger,
               engine::Log& log);

    // At the start of each frame: replies are taken in, and the next request goes out when
    // nothing is in flight and no retry is waiting.
    void Step(double seconds);
    // The leaderboard as last read; asking for it keeps it read while it is asked for.
    LeaderboardView Leaderboard(const std::string& leaderboardId);

    bool idle() const { return !inFlight_; }

  private:
    void SendNext();
    void Send(ServicesRequest request, void (OnlineSync::*handle)(const ServicesReply&));
    void OnRegistered(const ServicesReply& reply);
    void OnUnlocked(const ServicesReply& reply);
    void OnScored(const ServicesReply& reply);
    void OnRanking(const ServicesReply& reply);
    // False (after arranging a retry or a skip) when the reply is not a success.
    bool Accepted(const ServicesReply& reply, const std::string& item);
    void Succeeded();

    const std::string url_;
    Ledger& ledger_;
    engine::Log& log_;
    bool inFlight_ = false;
    std::string sending_;  // the achievement or leaderboard of the request in flight
    std::int64_t sendingScore_ = 0;
    std::set<std::string> refused_;
    double retryIn_ = 0.0;
    int failures_ = 0;
    bool reportedDown_ = false;
    std::string watched_;
    double rankingAge_ = kRankingSeconds;
    bool watchedAsked_ = false;
    LeaderboardView ranking_;
    // Last, so that it goes first: no reply can arrive for a sync that is gone.
    std::unique_ptr<ServicesTransport> transport_;
};

}  // namespace game
