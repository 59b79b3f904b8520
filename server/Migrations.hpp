#pragma once
// The database schema as numbered steps. A database records the steps it has taken in
// schema_migrations; starting a server takes the missing ones in order, in one transaction
// under an advisory lock, so instances that start together do not race. A step, once
// shipped, is never edited: a change is a new step.
#include <pqxx/connection>
#include <span>

namespace services {

struct Migration {
    int version;
    const char* description;
    const char* sql;
};

std::span<const Migration> Migrations();
// The version the database is at after applying what it lacks.
int Migrate(pqxx::connection& connection);

}  // namespace services
