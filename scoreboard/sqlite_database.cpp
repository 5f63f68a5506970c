/*
 * Serves Database from one SQLite file. Opening checks the file is whole before anything writes,
 * then turns on write-ahead logging. Each query prepares its statement afresh, binds parameters by
 * the names $1, $2 and on, and returns every column as bytes in a string. A recursive mutex lets
 * one thread at a time in; in_transaction holds it across the whole of its work, whose own query
 * calls take it again.
 */
#include "database.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

namespace {

const Dialect sqlite_dialect{"INTEGER PRIMARY KEY AUTOINCREMENT", "BLOB", ""};
// How long a statement waits for another process's write to finish.
constexpr int BUSY_TIMEOUT_MS = 5000;

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // Finalizes on every way out of query, thrown errors included.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

int bind(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    // Whatever is neither a number nor text must be the Bytes alternative.
    const std::string& bytes = std::get<Bytes>(value).data;
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            // db_ may still be set after a failed open and must be closed; it is null only when
            // SQLite could not allocate it.
            const std::string problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path + ": " + problem);
        }
        // Another process's write lock is waited on for up to BUSY_TIMEOUT_MS before a statement
        // fails as busy.
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        // Before anything is written: a damaged store is left as it is for
        // its operator to restore.
        check_whole(path);
        query("PRAGMA journal_mode = WAL", {});
    }
    ~SqliteDatabase() override { sqlite3_close(db_); }

    const Dialect& dialect() const override { return sqlite_dialect; }

    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& parameters) override
    {
        std::lock_guard lock(mutex_);
        Statement statement(db_, sql);
        for (size_t i = 0; i < parameters.size(); i++) {
            const std::string name = "$" + std::to_string(i + 1);
            // Index 0 means the SQL has no parameter of that name; a parameter without a place in
            // the SQL is refused rather than dropped.
            const int index = sqlite3_bind_parameter_index(statement.get(), name.c_str());
            if (index == 0 || bind(statement.get(), index, parameters[i]) != SQLITE_OK)
                throw std::runtime_error("cannot bind " + name + " of: " + sql);
        }
        std::vector<SqlRow> rows;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
            SqlRow& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(statement.get()); c++) {
                // The blob is asked for before its size; a NULL or empty value gives a null
                // pointer and so an empty string, and a number comes back as its text.
                const void* data = sqlite3_column_blob(statement.get(), c);
                const int size = sqlite3_column_bytes(statement.get(), c);
                row.emplace_back(data ? std::string(static_cast<const char*>(data), size) : std::string());
            }
        }
        // Any other end than SQLITE_DONE is an error, thrown with SQLite's message.
        if (step != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return rows;
    }

    void in_transaction(const std::function<void()>& work) override
    {
        // The recursive mutex lets query inside work take it again while no other thread can run a
        // statement between BEGIN and COMMIT.
        std::lock_guard lock(mutex_);
        // A write lock from the start: no other process can slip in
        // between what the work reads and what it writes.
        query("BEGIN IMMEDIATE", {});
        try {
            work();
        } catch (...) {
            // Any exception from the work undoes what it wrote before the exception goes on to the
            // caller.
            query("ROLLBACK", {});
            throw;
        }
        query("COMMIT", {});
    }

private:
    void check_whole(const std::string& path)
    {
        std::vector<SqlRow> found;
        try {
            // A check that itself fails counts as damage, with its error as the reason.
            found = query("PRAGMA quick_check", {});
        } catch (const std::runtime_error& e) {
            found = {{e.what()}};
        }
        // Only a single "ok" row means the file is whole; anything else is reported by its first
        // row.
        if (found.size() == 1 && found[0] == SqlRow{"ok"})
            return;
        const std::string first = found.empty() || found[0].empty() ? "no answer" : found[0][0];
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("the store " + path + " is damaged (" + first + "); restore it from a backup");
    }

    sqlite3* db_ = nullptr;
    // Recursive because in_transaction locks it and then calls query, which locks it again.
    std::recursive_mutex mutex_;
};

} // namespace

std::unique_ptr<Database> open_sqlite(const std::string& path)
{
    return std::make_unique<SqliteDatabase>(path);
}
