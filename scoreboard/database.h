#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The few differences between the two stores the same SQL cannot hide.
// Statements write {id} and {bytes} where the columns' types differ.
struct Dialect {
    const char* id_column;
    const char* bytes_type;
    // Taken first in the migrations' transaction so that two servers
    // starting at once migrate one after the other; empty where the
    // transaction itself locks the whole store.
    const char* migration_lock;
};

struct Bytes {
    std::string data;
};

// Statements number their parameters $1, $2...: PostgreSQL's own form,
// which SQLite takes as named parameters.
using SqlValue = std::variant<int64_t, std::string, Bytes>;
// Every column as text, byte strings as their bytes, NULL as empty.
using SqlRow = std::vector<std::string>;

class Database {
public:
    virtual ~Database() = default;
    virtual const Dialect& dialect() const = 0;
    // Runs one statement with its parameters bound, in the transaction
    // when one is open; throws std::runtime_error when it fails.
    virtual std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& parameters) = 0;
    // Runs `work` in one transaction: committed when it returns, rolled
    // back when it throws.
    virtual void in_transaction(const std::function<void()>& work) = 0;
};

// A postgresql:// (or postgres://) connection string opens PostgreSQL, any
// other text a SQLite file, made when missing. Throws when it cannot.
std::unique_ptr<Database> open_database(const std::string& where);
// Whether `where` is a PostgreSQL connection string rather than a file.
bool names_postgresql(std::string_view where);

std::unique_ptr<Database> open_sqlite(const std::string& path);
std::unique_ptr<Database> open_postgresql(const std::string& connection);
