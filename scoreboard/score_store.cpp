/*
 * Keeps the scores in a SQL database behind Database, bringing its schema up to date when a
 * ScoreStore is built and then answering the routes' queries. Every statement uses numbered
 * parameters, and each result cell arrives as text that number() turns into int64_t. rank() and
 * top() agree because both order by score, highest first, then by id.
 */
#include "score_store.h"

#include <stdexcept>
#include <string_view>

namespace {

// A schema version and the statements that reach it from the version before.
struct Migration {
    int version;
    std::vector<const char*> statements;
};

// Each version of the schema is one row, applied once and in order; a
// released row never changes.
const Migration migrations[] = {
    {1,
     {"CREATE TABLE games ("
      " id {id},"
      " name TEXT NOT NULL,"
      " difficulty INTEGER NOT NULL,"
      " start_stage INTEGER NOT NULL,"
      " stage_reached INTEGER NOT NULL,"
      " score INTEGER NOT NULL,"
      " ticks BIGINT NOT NULL,"
      " ending TEXT NOT NULL,"
      " entered_at BIGINT NOT NULL,"
      " game_version TEXT NOT NULL,"
      " replay_sha256 TEXT NOT NULL UNIQUE,"
      " replay {bytes} NOT NULL)",
      "CREATE INDEX games_by_rank ON games (difficulty, score DESC, id)"}},
    // One entry per game played, whatever bytes its file has. Games entered
    // before have none, and are told apart by their bytes alone.
    {2,
     {"ALTER TABLE games ADD COLUMN played_sha256 TEXT",
      "CREATE UNIQUE INDEX games_by_play ON games (played_sha256)"}},
};

// Replaces every {id} and {bytes} with the dialect's id column and bytes type, so one migration
// serves each database; for example, " replay {bytes} NOT NULL" takes the dialect's bytes_type.
std::string in_dialect(std::string_view statement, const Dialect& dialect)
{
    const std::pair<std::string_view, const char*> words[] = {{"{id}", dialect.id_column},
                                                             {"{bytes}", dialect.bytes_type}};
    std::string sql(statement);
    for (const auto& [word, meaning] : words)
        for (size_t at = sql.find(word); at != std::string::npos; at = sql.find(word, at))
            sql.replace(at, word.size(), meaning);
    return sql;
}

void migrate(Database& database)
{
    database.in_transaction([&] {
        const Dialect& dialect = database.dialect();
        // A dialect with a non-empty migration_lock runs that statement first, inside the
        // transaction.
        if (*dialect.migration_lock)
            database.query(dialect.migration_lock, {});
        database.query("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", {});
        // A new database has no rows, so COALESCE gives version 0 and every migration runs.
        const int current = std::stoi(database.query("SELECT COALESCE(MAX(version), 0) FROM schema_version", {})[0][0]);
        const int newest = std::size(migrations) ? migrations[std::size(migrations) - 1].version : 0;
        // A database migrated by a newer program is refused rather than used with a schema this
        // code does not know.
        if (current > newest)
            throw std::runtime_error("the database's schema is version " + std::to_string(current) +
                                     ", newer than this program's " + std::to_string(newest));
        for (const Migration& migration : migrations) {
            // With current at 1, only version 2 runs. Its version row is inserted right after its
            // statements, in the same transaction.
            if (migration.version <= current)
                continue;
            for (const char* statement : migration.statements)
                database.query(in_dialect(statement, dialect), {});
            database.query("INSERT INTO schema_version (version) VALUES ($1)", {int64_t{migration.version}});
        }
    });
}

// stoll throws on a cell that is not a number, and answer_request turns that into a server fault.
int64_t number(const std::string& text)
{
    return std::stoll(text);
}

} // namespace

ScoreStore::ScoreStore(std::unique_ptr<Database> database) : database_(std::move(database))
{
    // Migrating in the constructor means no query runs on an older schema.
    migrate(*database_);
}

std::optional<int64_t> ScoreStore::entry_with_replay(const std::string& sha256)
{
    // Only the file's hash is checked here. The same game in other bytes is caught by add through
    // played_sha256.
    const std::vector<SqlRow> rows = database_->query("SELECT id FROM games WHERE replay_sha256 = $1", {sha256});
    if (rows.empty())
        return std::nullopt;
    return number(rows[0][0]);
}

Entering ScoreStore::add(const GameRecord& game)
{
    // The unique hashes decide between two servers entering the same game
    // at once: the second inserts nothing, and is told what it repeats.
    const std::vector<SqlRow> rows = database_->query(
        "INSERT INTO games (name, difficulty, start_stage, stage_reached, score, ticks, ending, entered_at,"
        " game_version, replay_sha256, played_sha256, replay)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) ON CONFLICT DO NOTHING RETURNING id",
        {game.name, int64_t{game.difficulty}, int64_t{game.start_stage}, int64_t{game.stage_reached},
         int64_t{game.score}, game.ticks, game.ending, game.entered_at, game.game_version, game.replay_sha256,
         game.played_sha256, Bytes{game.replay}});
    if (!rows.empty())
        return {number(rows[0][0]), true};
    // Nothing returned means a unique hash clashed, and the lowest id matching either hash is the
    // entry repeated.
    const std::vector<SqlRow> repeated = database_->query(
        "SELECT id FROM games WHERE replay_sha256 = $1 OR played_sha256 = $2 ORDER BY id LIMIT 1",
        {game.replay_sha256, game.played_sha256});
    if (repeated.empty())
        throw std::runtime_error("a game was neither entered nor found entered");
    return {number(repeated[0][0]), false};
}

int ScoreStore::rank(int difficulty, int score, int64_t id)
{
    // Counts the games ahead: a higher score, or the same score and a lower id. With scores 900,
    // 800 (id 3) and 800 (id 7), a new 800 with id 9 counts 3 and ranks 4.
    const std::vector<SqlRow> rows = database_->query(
        "SELECT COUNT(*) FROM games WHERE difficulty = $1 AND (score > $2 OR (score = $2 AND id < $3))",
        {int64_t{difficulty}, int64_t{score}, id});
    return static_cast<int>(number(rows[0][0])) + 1;
}

std::vector<TableRow> ScoreStore::top(int difficulty, int limit)
{
    const std::vector<SqlRow> rows = database_->query(
        "SELECT id, name, score, start_stage, stage_reached, ending, ticks, entered_at FROM games"
        " WHERE difficulty = $1 ORDER BY score DESC, id LIMIT $2",
        {int64_t{difficulty}, int64_t{limit}});
    std::vector<TableRow> table;
    for (const SqlRow& row : rows)
        table.push_back(TableRow{static_cast<int>(table.size()) + 1, number(row[0]), row[1],
                                 static_cast<int>(number(row[2])), static_cast<int>(number(row[3])),
                                 static_cast<int>(number(row[4])), row[5], number(row[6]), number(row[7])});
    return table;
}

std::optional<std::string> ScoreStore::replay(int64_t id)
{
    const std::vector<SqlRow> rows = database_->query("SELECT replay FROM games WHERE id = $1", {id});
    if (rows.empty())
        return std::nullopt;
    return rows[0][0];
}

std::map<int, int64_t> ScoreStore::games_per_difficulty()
{
    std::map<int, int64_t> games;
    // Only difficulties with at least one game appear in the map.
    for (const SqlRow& row : database_->query("SELECT difficulty, COUNT(*) FROM games GROUP BY difficulty", {}))
        games[static_cast<int>(number(row[0]))] = number(row[1]);
    return games;
}
