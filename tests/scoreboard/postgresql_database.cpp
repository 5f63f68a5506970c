/*
 * Makes a fresh database on the test PostgreSQL server that the fixture started, and ends other
 * sessions on one. The server is found through the connection string the fixture wrote.
 */
#include "postgresql_database.h"

#include "build_paths.h"

#include <pqxx/pqxx>

#include <fstream>

std::string fresh_postgresql_database(const std::string& name)
{
    // The fixture writes the server's connection string here as it starts.
    std::string url;
    std::getline(std::ifstream(std::string(build_paths::postgresql_state) + "/url"), url);
    if (url.empty())
        return {};
    pqxx::connection connection(url);
    // A nontransaction is used because PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside
    // a transaction block.
    pqxx::nontransaction work(connection);
    work.exec("DROP DATABASE IF EXISTS " + connection.quote_name(name));
    work.exec("CREATE DATABASE " + connection.quote_name(name));
    // The connection string is kept up to its last '/', and the database name replaces what
    // follows. For example, ".../postgres" becomes ".../shared".
    return url.substr(0, url.rfind('/') + 1) + name;
}

void end_postgresql_sessions(const std::string& url)
{
    pqxx::connection connection(url);
    pqxx::nontransaction work(connection);
    work.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
              " WHERE datname = current_database() AND pid <> pg_backend_pid()");
}
