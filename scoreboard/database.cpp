/*
 * Chooses the store by the string's scheme: PostgreSQL for postgres URLs, SQLite for anything
 * else.
 */
#include "database.h"

bool names_postgresql(std::string_view where)
{
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::unique_ptr<Database> open_database(const std::string& where)
{
    return names_postgresql(where) ? open_postgresql(where) : open_sqlite(where);
}
