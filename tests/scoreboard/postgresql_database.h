#pragma once

#include <string>

// The test PostgreSQL server's fresh database `name` (made now, and gone
// when the server stops), or empty when the server is not running.
std::string fresh_postgresql_database(const std::string& name);

// Ends every session on the database at `url` but the caller's own, as a
// restart of the database server would end them.
void end_postgresql_sessions(const std::string& url);
