#include "server/Migrations.hpp"

#include <pqxx/pqxx>

namespace services {

namespace {

// Any fixed number shared by every instance of the server.
constexpr long kMigrationLock = 0x4c6561706c696e67;  // "Leapling"

constexpr Migration kMigrations[] = {
    {1, "players, best scores and unlocks", R"sql(
CREATE TABLE players (
    id text PRIMARY KEY,
    token_hash text NOT NULL,
    name text NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE scores (
    leaderboard text NOT NULL,
    player text NOT NULL REFERENCES players (id),
    score bigint NOT NULL,
    achieved_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (leaderboard, player)
);
-- The leaderboard's order: top-N reads the front of it, a rank counts what is before.
CREATE INDEX scores_in_rank_order ON scores (leaderboard, score DESC, achieved_at, player);
CREATE TABLE unlocks (
    player text NOT NULL REFERENCES players (id),
    achievement text NOT NULL,
    unlocked_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (player, achievement)
);
)sql"},
};

}  // namespace

std::span<const Migration> Migrations() {
    return kMigrations;
}

int Migrate(pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    work.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, "
        "description text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
    int version =
        work.exec("SELECT coalesce(max(version), 0) FROM schema_migrations")[0][0].as<int>();
    for (const Migration& migration : kMigrations) {
        if (migration.version <= version) continue;
        work.exec(migration.sql);
        work.exec_params("INSERT INTO schema_migrations (version, description) VALUES ($1, $2)",
                         migration.version, migration.description);
        version = migration.version;
    }
    work.commit();
    return version;
}

}  // namespace services
