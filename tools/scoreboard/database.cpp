#include "database.h"

#include <string_view>

namespace {

bool names_postgresql(std::string_view where)
{
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

} // namespace

std::unique_ptr<Database> open_database(const std::string& where)
{
    return names_postgresql(where) ? open_postgresql(where) : open_sqlite(where);
}
