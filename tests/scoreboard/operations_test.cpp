// What an operator relies on: the health and metrics answers, one log line
// per request and per verification with nothing private in them, a proxy
// trusted to name its clients and nobody else, and a backup taken while
// games are being entered that a server starts on.
#include "build_paths.h"
#include "scoreboard_process.h"

#include "json_field.h"
#include "subprocess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr int OPERATIONS_SEED = 21;
constexpr const char* OPERATIONS_BODY_TYPE = "application/octet-stream";

// Every sample of a Prometheus text answer, by name and labels.
std::map<std::string, double> metric_samples(const std::string& text)
{
    std::map<std::string, double> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and '#' lines (help and type) carry no sample.
        if (line.empty() || line[0] == '#')
            continue;
        // The value follows the last space, so the key keeps the name with all its labels, as the
        // lookups below spell them.
        const size_t space = line.rfind(' ');
        found[line.substr(0, space)] = std::stod(line.substr(space + 1));
    }
    return found;
}

std::string read_whole(const std::string& path)
{
    std::ifstream file(path);
    // A file that cannot be opened reads as empty, which the start-up poll treats as not yet
    // serving.
    return {std::istreambuf_iterator<char>(file), {}};
}

// A server whose standard output, the log, goes to a file.
class LoggedServer {
public:
    // The static counter gives each server started in this process its own log file.
    LoggedServer(const std::string& database, const std::vector<std::string>& options)
        : log_(scratch_folder() + "/log_" + std::to_string(++started_) + ".txt")
    {
        // The shell sends standard output to $LOG and then execs the server, with the server path
        // as $0 and the rest as "$@". Port 0 lets the system choose a free port.
        std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" > \"$LOG\"", build_paths::scoreboard,
                                         "--listen", "127.0.0.1:0", "--database", database};
        argv.insert(argv.end(), options.begin(), options.end());
        process_ = spawn(argv, {"LOG=" + log_}, "");
        const std::string serving = "serving http://127.0.0.1:";
        // The log is read up to 600 times, 50 ms apart, about 30 seconds in all. A newline after
        // the address is required so atoi never reads a half-written port, and port_ stays 0 if
        // the line never comes, which the tests assert against.
        for (int tries = 0; tries < START_TRIES && port_ == 0; tries++) {
            const std::string said = log();
            if (const size_t at = said.find(serving); at != std::string::npos && said.find('\n', at) != std::string::npos)
                port_ = std::atoi(said.c_str() + at + serving.size());
            else
                std::this_thread::sleep_for(START_PAUSE);
        }
    }
    // SIGTERM first, for an orderly stop, then a forced kill if the server has not exited within
    // 30 seconds.
    ~LoggedServer()
    {
        if (process_.pid > 0)
            kill(process_.pid, SIGTERM);
        if (!wait_for_exit(process_, STOP_TIMEOUT))
            kill_and_reap(process_);
    }
    int port() const { return port_; }
    std::string log() const { return read_whole(log_); }
    httplib::Client client() const
    {
        httplib::Client client("127.0.0.1", port_);
        // A submission is answered only after its verification, so reads are given two minutes.
        client.set_read_timeout(std::chrono::seconds(120));
        return client;
    }

private:
    static constexpr int START_TRIES = 600;
    static constexpr auto START_PAUSE = std::chrono::milliseconds(50);
    static constexpr auto STOP_TIMEOUT = std::chrono::seconds(30);
    static inline int started_ = 0;
    std::string log_;
    Subprocess process_;
    int port_ = 0;
};

std::string operations_store(const std::string& name)
{
    return scratch_folder() + "/" + name + ".sqlite3";
}

TEST(ScoreboardOperations, MetricsCountWhatWasSubmittedAndHealthFollowsTheStore)
{
    const std::string whole = simulator_replay(OPERATIONS_SEED, WHOLE_GAME_TICKS);
    ASSERT_FALSE(whole.empty());
    std::string damaged = whole;
    // Flipping 0x55 in the middle byte makes a file the server refuses with 400.
    damaged[damaged.size() / 2] ^= 0x55;
    const std::string store = operations_store("metrics");
    ScoreboardProcess server(store);
    ASSERT_FALSE(server.url().empty());
    auto client = server.client();
    EXPECT_EQ(client->Get("/healthz")->status, 200);
    const httplib::Result entered = client->Post("/api/games", whole, OPERATIONS_BODY_TYPE);
    ASSERT_EQ(entered->status, 201);
    EXPECT_EQ(client->Post("/api/games", whole, OPERATIONS_BODY_TYPE)->status, 409);
    EXPECT_EQ(client->Post("/api/games", damaged, OPERATIONS_BODY_TYPE)->status, 400);

    const httplib::Result scraped = client->Get("/metrics");
    ASSERT_EQ(scraped->status, 200);
    // rfind from position 0 tests for a prefix: the Prometheus text format, version 0.0.4.
    EXPECT_EQ(scraped->get_header_value("Content-Type").rfind("text/plain; version=0.0.4", 0), 0u);
    std::map<std::string, double> figures = metric_samples(scraped->body);
    EXPECT_EQ(figures["vorantine_scoreboard_submissions_total{status=\"201\"}"], 1);
    EXPECT_EQ(figures["vorantine_scoreboard_submissions_total{status=\"409\"}"], 1);
    EXPECT_EQ(figures["vorantine_scoreboard_submissions_total{status=\"400\"}"], 1);
    // Exactly one verification is timed: the repeat and the damaged file are expected to add none.
    EXPECT_EQ(figures["vorantine_scoreboard_verification_cpu_seconds_count"], 1);
    EXPECT_EQ(figures["vorantine_scoreboard_verification_cpu_seconds_bucket{le=\"+Inf\"}"], 1);
    EXPECT_GT(figures["vorantine_scoreboard_verification_cpu_seconds_sum"], 0);
    // The entered game's difficulty comes back as text, so each gauge label is compared as a
    // string. It should read 1 for that difficulty and 0 for the other two.
    const std::string difficulty = json_field(entered->body, "difficulty");
    for (int d = 0; d < 3; d++)
        EXPECT_EQ(figures["vorantine_scoreboard_games_stored{difficulty=\"" + std::to_string(d) + "\"}"],
                  std::to_string(d) == difficulty ? 1 : 0)
            << d;
    EXPECT_EQ(figures["vorantine_scoreboard_queue_depth"], 0);
    EXPECT_EQ(figures["vorantine_scoreboard_verifiers_busy"], 0);
    EXPECT_EQ(figures["vorantine_scoreboard_rate_limited_total"], 0);
    // The refusal memory's gauge is only required to be present; its value is not checked.
    EXPECT_EQ(figures.count("vorantine_scoreboard_refusals_remembered"), 1u);

    // A store that no longer answers: its table is gone behind the
    // server's back.
    sqlite3* db = nullptr;
    // A second connection drops the table under the running server; health should then fail with
    // 503 and name the table.
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE games", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const httplib::Result sick = client->Get("/healthz");
    EXPECT_EQ(sick->status, 503);
    EXPECT_NE(sick->body.find("games"), std::string::npos) << sick->body;
}

TEST(ScoreboardOperations, LogsEachRequestAndVerificationWithoutTheName)
{
    const std::string whole = simulator_replay(OPERATIONS_SEED + 1, WHOLE_GAME_TICKS);
    ASSERT_FALSE(whole.empty());
    LoggedServer server(operations_store("log"), {});
    ASSERT_NE(server.port(), 0);
    httplib::Client client = server.client();
    // The name travels in the query string and must not reach the log.
    ASSERT_EQ(client.Post("/api/games?name=Hidden%20Pilot", whole, OPERATIONS_BODY_TYPE)->status, 201);
    ASSERT_EQ(client.Get("/api/scores?difficulty=0")->status, 200);
    EXPECT_EQ(client.Get("/no/such/place")->status, 404);

    const std::string log = server.log();
    // Log lines read " address what ... ", so matching on spaces pins the address, method, path
    // and status fields.
    EXPECT_NE(log.find(" 127.0.0.1 verification verified cpu "), std::string::npos) << log;
    EXPECT_NE(log.find(" 127.0.0.1 POST /api/games 201 "), std::string::npos) << log;
    EXPECT_NE(log.find(" 127.0.0.1 GET /api/scores 200 "), std::string::npos) << log;
    EXPECT_NE(log.find(" 127.0.0.1 GET /no/such/place 404 "), std::string::npos) << log;
    EXPECT_EQ(log.find("Hidden"), std::string::npos) << log;
    // No query string is logged, the difficulty filter included.
    EXPECT_EQ(log.find("difficulty="), std::string::npos) << log;
}

struct ProxyCase {
    const char* what;
    std::vector<std::string> options;
    // Whether a client named by X-Forwarded-For gets an allowance of its own.
    bool believed;
};

TEST(ScoreboardOperations, OnlyATrustedProxyNamesTheClient)
{
    const ProxyCase cases[] = {
        {"trusted", {"--trusted-proxy", "127.0.0.1"}, true},
        {"another proxy trusted", {"--trusted-proxy", "192.0.2.1"}, false},
        {"none trusted", {}, false},
    };
    for (const ProxyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Two requests a minute, so a third from one client is refused with 429.
        std::vector<std::string> options = {"--requests-per-minute", "2"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        // The case's index in the array names its store, so each server starts on a fresh file.
        LoggedServer server(operations_store(std::string("proxy_") + std::to_string(&c - cases)), options);
        ASSERT_NE(server.port(), 0);
        httplib::Client client = server.client();
        const auto status_as = [&client](const char* forwarded) {
            return client.Get("/api/version", {{"X-Forwarded-For", forwarded}})->status;
        };
        EXPECT_EQ(status_as("203.0.113.9, 198.51.100.1"), 200);
        EXPECT_EQ(status_as("198.51.100.1"), 200);
        EXPECT_EQ(status_as("198.51.100.1"), 429);
        EXPECT_EQ(status_as("198.51.100.2"), c.believed ? 200 : 429);
        // The log names the forwarded client only when the proxy is believed.
        EXPECT_EQ(server.log().find(" 198.51.100.2 GET ") != std::string::npos, c.believed) << server.log();
    }
}

// The count is -1 when the store cannot be opened read-only or counted, for instance before the
// server has created it.
int64_t stored_games(const std::string& store)
{
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM games", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

TEST(ScoreboardOperations, ABackupTakenWhileGamesAreEnteredRestores)
{
    constexpr int GAMES = 6;
    std::vector<std::string> games;
    // Six seeds from 23 to 28, each a different whole game.
    for (int seed = OPERATIONS_SEED + 2; seed < OPERATIONS_SEED + 2 + GAMES; seed++) {
        games.push_back(simulator_replay(seed, WHOLE_GAME_TICKS));
        ASSERT_FALSE(games.back().empty());
    }
    const std::string store = operations_store("backed_up");
    const std::string copy = operations_store("backup");
    ScoreboardProcess server(store);
    ASSERT_FALSE(server.url().empty());
    int entered = 0;
    std::thread submitting([&] {
        auto client = server.client();
        for (const std::string& game : games)
            entered += client->Post("/api/games", game, OPERATIONS_BODY_TYPE)->status == 201;
    });
    // Once some are in and while the rest are on their way.
    for (int tries = 0; tries < 1200 && stored_games(store) < 2; tries++)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // Counted before the backup starts, so the copy must hold at least this many and at most all
    // six.
    const int64_t before = stored_games(store);
    const FinishedRun backup =
        run_to_end({build_paths::scoreboard, "--database", store, "--backup", copy}, {});
    submitting.join();
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_EQ(entered, GAMES);
    EXPECT_GE(stored_games(copy), before);
    EXPECT_LE(stored_games(copy), GAMES);
    // A second backup to the same path must fail rather than overwrite the first.
    EXPECT_NE(run_to_end({build_paths::scoreboard, "--database", store, "--backup", copy}, {}).status, 0)
        << "a backup replaced an older one";

    ScoreboardProcess restored(copy);
    ASSERT_FALSE(restored.url().empty());
    auto client = restored.client();
    // Ids from 1 to the copy's count are fetched from both servers; every kept replay must match
    // the running server's byte for byte.
    for (int64_t id = 1; id <= stored_games(copy); id++) {
        const httplib::Result original = server.client()->Get("/games/" + std::to_string(id) + ".vtr");
        const httplib::Result kept = client->Get("/games/" + std::to_string(id) + ".vtr");
        ASSERT_EQ(kept->status, 200) << id;
        EXPECT_EQ(kept->body, original->body) << id;
    }
    EXPECT_EQ(client->Get("/healthz")->status, 200);
}

} // namespace
