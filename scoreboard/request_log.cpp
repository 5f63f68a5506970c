/*
 * Builds the server's log lines, each starting with the UTC time, and writes them to standard
 * output one whole line at a time under a single mutex, flushing after each.
 */
#include "request_log.h"

#include <cstdio>
#include <mutex>

namespace {

// A path is a stranger's: its length is capped and nothing but printable
// ASCII reaches the log, so no request can forge a line of its own.
constexpr size_t LOGGED_PATH_CHARACTERS = 200;
constexpr char UNPRINTABLE_STAND_IN = '?';

// Cuts first, then replaces. Whether char is signed or not, every byte outside '!' to '~' becomes
// '?', spaces included, and a path of 300 characters is logged as its first 200.
std::string printable(const std::string& text, size_t most)
{
    std::string shown = text.substr(0, most);
    for (char& c : shown)
        if (c <= ' ' || c > '~')
            c = UNPRINTABLE_STAND_IN;
    return shown;
}

std::string utc_time(std::time_t when)
{
    std::tm parts{};
    // gmtime_r fills the caller's struct rather than a shared static one, which matters because
    // lines are built on several threads.
    gmtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::mutex log_mutex;

} // namespace

std::string request_line(const RequestRecord& record, std::time_t when)
{
    char figures[64];
    // A status of 200, 5120 bytes and 0.0123 seconds give " 200 5120 0.012".
    std::snprintf(figures, sizeof figures, " %d %zu %.3f", record.status, record.bytes, record.seconds);
    return utc_time(when) + " " + record.client + " " + printable(record.method, LOGGED_PATH_CHARACTERS) + " " +
           printable(record.path, LOGGED_PATH_CHARACTERS) + figures;
}

std::string verification_line(const std::string& client, int refused_status, double cpu_seconds, std::time_t when)
{
    char figures[64];
    // A refused_status of 0 means the game was verified.
    if (refused_status)
        std::snprintf(figures, sizeof figures, "refused %d cpu %.3f", refused_status, cpu_seconds);
    else
        std::snprintf(figures, sizeof figures, "verified cpu %.3f", cpu_seconds);
    return utc_time(when) + " " + client + " verification " + figures;
}

std::string video_line(int64_t id, bool made, double cpu_seconds, std::time_t when)
{
    char figures[96];
    std::snprintf(figures, sizeof figures, " video %lld %s cpu %.3f", static_cast<long long>(id), made ? "made" : "failed",
                  cpu_seconds);
    return utc_time(when) + figures;
}

void write_log_line(const std::string& line)
{
    const std::lock_guard lock(log_mutex);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}
