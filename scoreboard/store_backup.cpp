#include "store_backup.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// The store a server writes is copied in one step, which only waits while
// a write is being committed; a server stopping for good makes it give up.
constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr auto STEP_RETRY_PAUSE = std::chrono::milliseconds(50);
constexpr int MOST_STEP_TRIES = 200;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

Connection open(const std::string& path, int flags)
{
    sqlite3* db = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    Connection connection(db);
    if (status != SQLITE_OK)
        throw std::runtime_error("cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    return connection;
}

} // namespace

void back_up_sqlite(const std::string& from, const std::string& to)
{
    if (!std::filesystem::exists(from))
        throw std::runtime_error("there is no store " + from);
    // A copy never replaces a file: an older backup, or the store itself.
    if (std::filesystem::exists(to))
        throw std::runtime_error(to + " exists already");
    const Connection source = open(from, SQLITE_OPEN_READONLY);
    const Connection copy = open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!backup)
        throw std::runtime_error("cannot copy into " + to + ": " + sqlite3_errmsg(copy.get()));
    int status = SQLITE_OK;
    for (int tries = 0; tries < MOST_STEP_TRIES; tries++) {
        status = sqlite3_backup_step(backup, -1);
        if (status != SQLITE_BUSY && status != SQLITE_LOCKED)
            break;
        std::this_thread::sleep_for(STEP_RETRY_PAUSE);
    }
    sqlite3_backup_finish(backup);
    if (status != SQLITE_DONE) {
        const std::string problem = sqlite3_errstr(status);
        std::filesystem::remove(to);
        throw std::runtime_error("cannot copy " + from + " into " + to + ": " + problem);
    }
}
