#pragma once
// The services' data in PostgreSQL, through a small pool of connections, each with every
// statement prepared once: nothing the API does builds SQL from what a request holds.
// Thread-safe; a call waits for a free connection. A lost connection is dropped and the
// call throws DatabaseUnavailable; the next call connects afresh.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <pqxx/connection>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

struct DatabaseUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BestScore {
    std::int64_t score = 0;
    std::string date;  // ISO 8601, UTC
};
struct RankedEntry {
    std::int64_t rank = 0;
    std::string player;
    std::string name;
    std::int64_t score = 0;
};
struct UnlockRecord {
    std::string achievement;
    std::string date;
    bool first = false;  // this request made the unlock
};

class Database {
  public:
    Database(std::string connection, std::size_t poolSize);
    ~Database();

    // Brings the schema up to date; the version it is at.
    int Migrate();

    void AddPlayer(const std::string& id, const std::string& tokenHash, const std::string& name);
    std::optional<std::string> TokenHashOf(const std::string& player);
    void SetName(const std::string& player, const std::string& name);
    // The player's best after this submission.
    BestScore SubmitScore(const std::string& leaderboard, const std::string& player,
                          std::int64_t score);
    std::vector<RankedEntry> Top(const std::string& leaderboard, int count);
    std::optional<RankedEntry> RankOf(const std::string& leaderboard, const std::string& player);
    UnlockRecord Unlock(const std::string& player, const std::string& achievement);
    std::vector<UnlockRecord> Unlocks(const std::string& player);

  private:
    std::unique_ptr<pqxx::connection> Connect();
    std::unique_ptr<pqxx::connection> Acquire();
    void Release(std::unique_ptr<pqxx::connection> connection);
    template <typename Work>
    auto Run(Work work);

    const std::string connection_;
    const std::size_t poolSize_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    std::size_t open_ = 0;
};

}  // namespace services
