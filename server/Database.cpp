#include "server/Database.hpp"

#include <pqxx/pqxx>

#include "server/Migrations.hpp"

namespace services {

namespace {

constexpr const char* kDate = "to_char(%s AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')";

std::string DateOf(const char* column) {
    char text[128];
    std::snprintf(text, sizeof text, kDate, column);
    return text;
}

struct Statement {
    const char* name;
    std::string sql;
};

std::vector<Statement> Statements() {
    return {
        {"add_player", "INSERT INTO players (id, token_hash, name) VALUES ($1, $2, $3)"},
        {"token_hash", "SELECT token_hash FROM players WHERE id = $1"},
        {"set_name", "UPDATE players SET name = $2 WHERE id = $1"},
        // The best is kept: a lower or equal score changes nothing, not even the date.
        {"submit_score",
         "INSERT INTO scores (leaderboard, player, score) VALUES ($1, $2, $3) "
         "ON CONFLICT (leaderboard, player) DO UPDATE SET score = EXCLUDED.score, "
         "achieved_at = now() WHERE scores.score < EXCLUDED.score"},
        {"best_score", "SELECT score, " + DateOf("achieved_at") +
                           " FROM scores WHERE leaderboard = $1 AND player = $2"},
        // Equal scores share a rank; the earlier of them is listed first.
        {"top",
         "SELECT rank() OVER (ORDER BY s.score DESC), s.player, p.name, s.score "
         "FROM scores s JOIN players p ON p.id = s.player WHERE s.leaderboard = $1 "
         "ORDER BY s.score DESC, s.achieved_at, s.player LIMIT $2"},
        {"rank_of",
         "SELECT 1 + (SELECT count(*) FROM scores o WHERE o.leaderboard = s.leaderboard "
         "AND o.score > s.score), s.player, p.name, s.score "
         "FROM scores s JOIN players p ON p.id = s.player "
         "WHERE s.leaderboard = $1 AND s.player = $2"},
        {"unlock",
         "INSERT INTO unlocks (player, achievement) VALUES ($1, $2) ON CONFLICT DO NOTHING "
         "RETURNING " +
             DateOf("unlocked_at")},
        {"unlock_of", "SELECT " + DateOf("unlocked_at") +
                          " FROM unlocks WHERE player = $1 AND achievement = $2"},
        {"unlocks", "SELECT achievement, " + DateOf("unlocked_at") +
                        " FROM unlocks WHERE player = $1 ORDER BY unlocked_at, achievement"},
    };
}

RankedEntry EntryOf(const pqxx::row& row) {
    return {row[0].as<std::int64_t>(), row[1].as<std::string>(), row[2].as<std::string>(),
            row[3].as<std::int64_t>()};
}

}  // namespace

Database::Database(std::string connection, std::size_t poolSize)
    : connection_(std::move(connection)), poolSize_(std::max<std::size_t>(1, poolSize)) {}

Database::~Database() = default;

std::unique_ptr<pqxx::connection> Database::Connect() {
    auto connection = std::make_unique<pqxx::connection>(connection_);
    for (const Statement& statement : Statements()) {
        connection->prepare(statement.name, statement.sql);
    }
    return connection;
}

std::unique_ptr<pqxx::connection> Database::Acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [&] { return !idle_.empty() || open_ < poolSize_; });
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }
    ++open_;
    lock.unlock();
    try {
        return Connect();
    } catch (const std::exception& error) {
        Release(nullptr);
        throw DatabaseUnavailable(error.what());
    }
}

// A null connection gives its place back, to be opened again when needed.
void Database::Release(std::unique_ptr<pqxx::connection> connection) {
    {
        const std::lock_guard lock(mutex_);
        if (connection) {
            idle_.push_back(std::move(connection));
        } else {
            --open_;
        }
    }
    available_.notify_one();
}

template <typename Work>
auto Database::Run(Work work) {
    auto connection = Acquire();
    try {
        pqxx::work transaction(*connection);
        auto result = work(transaction);
        transaction.commit();
        Release(std::move(connection));
        return result;
    } catch (const pqxx::broken_connection& error) {
        Release(nullptr);
        throw DatabaseUnavailable(error.what());
    } catch (...) {
        // A failed statement ends its transaction, not the connection.
        Release(connection->is_open() ? std::move(connection) : nullptr);
        throw;
    }
}

int Database::Migrate() {
    auto connection = Connect();
    return services::Migrate(*connection);
}

void Database::AddPlayer(const std::string& id, const std::string& tokenHash,
                         const std::string& name) {
    Run([&](pqxx::work& work) { return work.exec_prepared("add_player", id, tokenHash, name); });
}

std::optional<std::string> Database::TokenHashOf(const std::string& player) {
    return Run([&](pqxx::work& work) -> std::optional<std::string> {
        const pqxx::result rows = work.exec_prepared("token_hash", player);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

void Database::SetName(const std::string& player, const std::string& name) {
    Run([&](pqxx::work& work) { return work.exec_prepared("set_name", player, name); });
}

BestScore Database::SubmitScore(const std::string& leaderboard, const std::string& player,
                                std::int64_t score) {
    return Run([&](pqxx::work& work) {
        work.exec_prepared("submit_score", leaderboard, player, score);
        const pqxx::row best = work.exec_prepared1("best_score", leaderboard, player);
        return BestScore{best[0].as<std::int64_t>(), best[1].as<std::string>()};
    });
}

std::vector<RankedEntry> Database::Top(const std::string& leaderboard, int count) {
    return Run([&](pqxx::work& work) {
        std::vector<RankedEntry> entries;
        for (const pqxx::row& row : work.exec_prepared("top", leaderboard, count)) {
            entries.push_back(EntryOf(row));
        }
        return entries;
    });
}

std::optional<RankedEntry> Database::RankOf(const std::string& leaderboard,
                                            const std::string& player) {
    return Run([&](pqxx::work& work) -> std::optional<RankedEntry> {
        const pqxx::result rows = work.exec_prepared("rank_of", leaderboard, player);
        if (rows.empty()) return std::nullopt;
        return EntryOf(rows[0]);
    });
}

UnlockRecord Database::Unlock(const std::string& player, const std::string& achievement) {
    return Run([&](pqxx::work& work) {
        const pqxx::result made = work.exec_prepared("unlock", player, achievement);
        if (!made.empty()) return UnlockRecord{achievement, made[0][0].as<std::string>(), true};
        const pqxx::row kept = work.exec_prepared1("unlock_of", player, achievement);
        return UnlockRecord{achievement, kept[0].as<std::string>(), false};
    });
}

std::vector<UnlockRecord> Database::Unlocks(const std::string& player) {
    return Run([&](pqxx::work& work) {
        std::vector<UnlockRecord> unlocks;
        for (const pqxx::row& row : work.exec_prepared("unlocks", player)) {
            unlocks.push_back({row[0].as<std::string>(), row[1].as<std::string>(), false});
        }
        return unlocks;
    });
}

}  // namespace services
