/*
 * Routes the score server's HTTP requests. answer_request finds the client's address and wraps the
 * answer so it is logged and counted. It then charges the address's request allowance and sends a
 * submission to submit_game and every other request to answer_at_once. A submission is screened
 * and checked against stored entries, remembered refusals and the address's verification time.
 * Only then is it handed to the verifier pool, whose callback enters the verified game or refuses
 * it. JSON is built by hand, with json_string for text, and every answer carries the game version
 * header.
 */
#include "score_routes.h"

#include "client_address.h"
#include "query_text.h"
#include "request_log.h"
#include "server_limits.h"
#include "score_page.h"
#include "submission.h"
#include "text_escape.h"

#include "core/game_state.h"
#include "game/game_version.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// How long a client is asked to wait when every verifier is taken.
constexpr int BUSY_RETRY_SECONDS = 5;
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* HTML_TYPE = "text/html; charset=utf-8";
constexpr const char* TEXT_TYPE = "text/plain; charset=utf-8";

// Every JSON answer, including refusals built by refusal_answer, carries the game version header.
HttpAnswer json_answer(int status, std::string json)
{
    return {status, JSON_TYPE, std::move(json), {{VERSION_HEADER, game_version}}};
}

std::string entry_path(int64_t id)
{
    // Entry 42 is served at /games/42.vtr, which replay_id parses back to 42.
    return "/games/" + std::to_string(id) + ".vtr";
}

Refusal repeats(int64_t entry)
{
    // The earlier entry is named both in the reason text and in the entry field, which
    // refusal_answer adds to the JSON because it is positive.
    return {STATUS_CONFLICT, "it plays the same game as entry " + std::to_string(entry) + " (" + entry_path(entry) + ")",
            0, entry};
}

// A whole number from `low` to `high`, all of `text`.
std::optional<int64_t> whole_number(const std::string& text, int64_t low, int64_t high)
{
    // Signs, spaces and empty text are refused here. At most 18 digits keeps stoll within int64,
    // since eighteen nines is below its maximum, so the conversion cannot go out of range.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int64_t value = std::stoll(text);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

std::string game_json(int64_t id, int rank, const GameRecord& game)
{
    // Text fields go through json_string; numbers are written as they are.
    return "{\"id\": " + std::to_string(id) + ", \"rank\": " + std::to_string(rank) +
           ", \"name\": " + json_string(game.name) + ", \"difficulty\": " + std::to_string(game.difficulty) +
           ", \"start_stage\": " + std::to_string(game.start_stage) +
           ", \"stage_reached\": " + std::to_string(game.stage_reached) + ", \"score\": " + std::to_string(game.score) +
           ", \"ticks\": " + std::to_string(game.ticks) + ", \"ending\": " + json_string(game.ending) +
           ", \"replay\": \"" + entry_path(id) + "\"}\n";
}

std::string row_json(const TableRow& row)
{
    return "{\"rank\": " + std::to_string(row.rank) + ", \"id\": " + std::to_string(row.id) +
           ", \"name\": " + json_string(row.name) + ", \"score\": " + std::to_string(row.score) +
           ", \"start_stage\": " + std::to_string(row.start_stage) +
           ", \"stage_reached\": " + std::to_string(row.stage_reached) + ", \"ending\": " + json_string(row.ending) +
           ", \"ticks\": " + std::to_string(row.ticks) + ", \"date\": " + json_string(table_date(row.entered_at)) +
           ", \"replay\": \"" + entry_path(row.id) + "\"}";
}

// What the verifier's run found, entered unless it repeats an entry.
HttpAnswer enter_game(ScoreService& service, const ScreenedReplay& replay, const VerifiedGame& verified,
                      const std::string& name, const std::string& bytes)
{
    GameRecord game;
    game.name = name;
    game.difficulty = replay.difficulty;
    game.start_stage = replay.start_stage;
    game.stage_reached = verified.stage_reached;
    game.score = verified.score;
    game.ticks = static_cast<int64_t>(verified.ticks);
    game.ending = verified.ending;
    // The entry time is the server's own clock in seconds, not anything the replay claims.
    game.entered_at = static_cast<int64_t>(std::time(nullptr));
    game.game_version = game_version;
    game.replay_sha256 = replay.sha256;
    // Two hashes are kept: the submitted replay's, and the identity of the server's own run of it.
    game.played_sha256 = verified.identity;
    game.replay = bytes;
    // When the store does not enter the game, it reports the id of the entry that the game
    // repeats.
    const Entering entering = service.store.add(game);
    if (!entering.entered)
        return refusal_answer(repeats(entering.id));
    // The rank is read after the game is added, so it counts the new entry in its place.
    const int rank = service.store.rank(game.difficulty, game.score, entering.id);
    HttpAnswer answer = json_answer(STATUS_CREATED, game_json(entering.id, rank, game));
    // Location points at the new entry's replay file.
    answer.fields.emplace_back("Location", entry_path(entering.id));
    return answer;
}

// Most submissions are answered before a tick is played: damaged, of
// another version, entered already, refused before, or over the address's
// allowance. Copies of one game sent at once are played once.
void submit_game(ScoreService& service, HttpRequest& request, const std::string& client, const AnswerTaker& answer)
{
    // The checks run from cheapest to dearest: screening the bytes, the stored replay hash,
    // remembered refusals, then the address's verification time. Only a submission that passes all
    // four reaches a verifier.
    const std::variant<Refusal, ScreenedReplay> screened = screen_submission(request.body, game_version);
    if (const Refusal* refusal = std::get_if<Refusal>(&screened))
        return answer(refusal_answer(*refusal));
    const ScreenedReplay& replay = std::get<ScreenedReplay>(screened);
    if (const std::optional<int64_t> entry = service.store.entry_with_replay(replay.sha256))
        return answer(refusal_answer(repeats(*entry)));
    const auto now = AddressBuckets::Clock::now();
    if (const std::optional<Refusal> refused = service.refusals.recall(replay.key, now))
        return answer(refusal_answer(*refused));
    // A non-zero wait becomes the refusal's retry_after, which refusal_answer sends as
    // Retry-After.
    if (const int wait = service.verification.seconds_until_any(client, now))
        return answer(refusal_answer({STATUS_TOO_MANY_REQUESTS,
                                      "this address has spent its verification time for now", wait}));

    // A missing name becomes empty text before table_name shapes it.
    const std::string name = table_name(query_value(request.query, "name").value_or(""));
    // The body is copied here because the next call moves request.body into the pool; this copy is
    // what the store keeps.
    const std::string bytes = request.body;
    const Admission admission = service.verifiers.submit(
        replay.key, std::move(request.body),
        [&service, replay, name, client, bytes, answer](const Verdict& verdict, double cpu_seconds) {
            const auto done = AddressBuckets::Clock::now();
            // The address is charged the CPU seconds its game used, whether the game is then
            // entered or refused.
            service.verification.spend(client, cpu_seconds, done);
            const Refusal* refusal = std::get_if<Refusal>(&verdict);
            // Copies of the game that joined it are told 0: it played once.
            if (cpu_seconds > 0) {
                service.metrics.count_verification(cpu_seconds);
                write_log_line(verification_line(client, refusal ? refusal->status : 0, cpu_seconds, std::time(nullptr)));
            }
            if (refusal) {
                // What the game is decides these, not the server's load.
                if (refusal->status < STATUS_SERVER_FAULT)
                    service.refusals.remember(replay.key, *refusal, done);
                return answer(refusal_answer(*refusal));
            }
            // The callback has its own try, so an exception from the store or from ranking is
            // logged and answered here as a server fault.
            try {
                answer(enter_game(service, replay, std::get<VerifiedGame>(verdict), name, bytes));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
                answer(refusal_answer({STATUS_SERVER_FAULT, "the server failed; see its log"}));
            }
        });
    // FULL and STOPPING both answer busy with a five-second retry. Other admissions send nothing
    // here and leave the answer to the callback.
    if (admission == Admission::FULL)
        answer(refusal_answer({STATUS_BUSY, "every verifier is taken; try again later", BUSY_RETRY_SECONDS}));
    else if (admission == Admission::STOPPING)
        answer(refusal_answer({STATUS_BUSY, "the server is stopping; try again later", BUSY_RETRY_SECONDS}));
}

HttpAnswer list_scores(ScoreService& service, const HttpRequest& request)
{
    // An absent difficulty is read as empty text, which whole_number refuses, so the difficulty is
    // required.
    const std::optional<int64_t> difficulty =
        whole_number(query_value(request.query, "difficulty").value_or(""), 0, DIFFICULTY_COUNT - 1);
    if (!difficulty)
        return refusal_answer(
            {STATUS_DAMAGED, "difficulty must be a whole number from 0 to " + std::to_string(DIFFICULTY_COUNT - 1)});
    // An absent limit takes the default; a limit that is present but bad, even empty, is refused.
    std::optional<int64_t> limit = DEFAULT_SCORE_LIMIT;
    if (const std::optional<std::string> asked = query_value(request.query, "limit"))
        limit = whole_number(*asked, 1, MAX_SCORE_LIMIT);
    if (!limit)
        return refusal_answer(
            {STATUS_DAMAGED, "limit must be a whole number from 1 to " + std::to_string(MAX_SCORE_LIMIT)});
    std::string json = "{\"difficulty\": " + std::to_string(*difficulty) +
                       ", \"difficulty_name\": " + json_string(difficulty_names[*difficulty]) + ", \"scores\": [";
    // The separator starts empty, so only rows after the first are preceded by a comma.
    const char* separator = "";
    for (const TableRow& row : service.store.top(static_cast<int>(*difficulty), static_cast<int>(*limit))) {
        json += separator + row_json(row);
        separator = ", ";
    }
    return json_answer(200, json + "]}\n");
}

// The id in "/games/ID.vtr".
std::optional<int64_t> replay_id(std::string_view path)
{
    constexpr std::string_view folder = "/games/";
    constexpr std::string_view ending = ".vtr";
    // Both ends must match before trimming. Then /games/.vtr leaves empty text and is refused, as
    // are 0 and any signed id.
    if (!path.starts_with(folder) || !path.ends_with(ending))
        return std::nullopt;
    path.remove_prefix(folder.size());
    path.remove_suffix(ending.size());
    return whole_number(std::string(path), 1, INT64_MAX);
}

HttpAnswer send_replay(ScoreService& service, int64_t id)
{
    // An unknown id gets a not-found refusal in the same JSON shape as every other refusal.
    std::optional<std::string> replay = service.store.replay(id);
    if (!replay)
        return refusal_answer({STATUS_NOT_FOUND, "no game has that id"});
    return {200,
            REPLAY_CONTENT_TYPE,
            std::move(*replay),
            {{VERSION_HEADER, game_version},
             {"Content-Disposition", "attachment; filename=\"vorantine_" + std::to_string(id) + ".vtr\""}}};
}

// 200 while the store answers a query, else 503 and why: what a load
// balancer or the service manager's watchdog asks.
HttpAnswer health(ScoreService& service)
{
    try {
        // Any query the store answers counts as healthy; the counts themselves are thrown away.
        service.store.games_per_difficulty();
        return {200, TEXT_TYPE, "ok\n", {{VERSION_HEADER, game_version}}};
    } catch (const std::exception& e) {
        return {STATUS_BUSY, TEXT_TYPE, std::string("the store does not answer: ") + e.what() + "\n",
                {{VERSION_HEADER, game_version}}};
    }
}

HttpAnswer metrics(ScoreService& service)
{
    ServiceMetrics::Gauges gauges;
    gauges.waiting = service.verifiers.waiting();
    gauges.playing = service.verifiers.playing();
    gauges.refusals_remembered = service.refusals.size();
    // Every difficulty, so a scraper sees an empty table as 0.
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        gauges.games[difficulty] = 0;
    // Counts from the store overwrite the zeros, and a difficulty the store leaves out stays at 0.
    for (const auto& [difficulty, count] : service.store.games_per_difficulty())
        gauges.games[difficulty] = count;
    return {200, METRICS_CONTENT_TYPE, service.metrics.text(gauges), {{VERSION_HEADER, game_version}}};
}

HttpAnswer send_page(ScoreService& service)
{
    ScoreTables tables;
    // The page holds one table per difficulty, each cut to PAGE_TABLE_ROWS.
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        tables[difficulty] = service.store.top(difficulty, PAGE_TABLE_ROWS);
    return {200, HTML_TYPE, score_page(tables, game_version), {{VERSION_HEADER, game_version}}};
}

// Every request but a submission is answered at once.
HttpAnswer answer_at_once(ScoreService& service, const HttpRequest& request)
{
    // Only GET is served here; any other method, or an unknown path, falls through to not found.
    const bool get = request.method == "GET";
    if (get && request.path == "/api/scores")
        return list_scores(service, request);
    if (get && request.path == "/api/version")
        return json_answer(200, "{\"version\": " + json_string(game_version) + "}\n");
    if (get && request.path == "/")
        return send_page(service);
    if (get && request.path == "/healthz")
        return health(service);
    if (get && request.path == "/metrics")
        return metrics(service);
    // replay_id is parsed for every method, but only a GET with a valid id is served.
    if (const std::optional<int64_t> id = replay_id(request.path); get && id)
        return send_replay(service, *id);
    return refusal_answer({STATUS_NOT_FOUND, "there is nothing here"});
}

// Logs the request once it is answered, and counts what the operator's
// figures count.
AnswerTaker logged(ScoreService& service, const HttpRequest& request, const std::string& client, AnswerTaker answer)
{
    // The record, the submission flag and the start time are fixed when the answer is wrapped, so
    // the logged seconds span the whole handling, verification included.
    const bool submission = request.method == "POST" && request.path == "/api/games";
    return [&service, record = RequestRecord{client, request.method, request.path}, submission,
            start = std::chrono::steady_clock::now(), answer = std::move(answer)](HttpAnswer given) mutable {
        // Only answers to POST /api/games feed the submission counter, by their status.
        if (submission)
            service.metrics.count_submission(given.status);
        // Too-many-requests answers from both the request allowance and the verification allowance
        // are counted here.
        if (given.status == STATUS_TOO_MANY_REQUESTS)
            service.metrics.count_rate_limited();
        record.status = given.status;
        record.bytes = given.body.size();
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        write_log_line(request_line(record, std::time(nullptr)));
        // The log line is written before the answer is passed on, and the answer is moved only at
        // this last step.
        answer(std::move(given));
    };
}

} // namespace

// Builds {"error": reason}, adding the entry only for a positive id and Retry-After only for a
// positive wait.
HttpAnswer refusal_answer(const Refusal& refusal)
{
    std::string json = "{\"error\": " + json_string(refusal.reason);
    if (refusal.entry > 0)
        json += ", \"entry\": " + std::to_string(refusal.entry);
    HttpAnswer answer = json_answer(refusal.status, json + "}\n");
    if (refusal.retry_after > 0)
        answer.fields.emplace_back("Retry-After", std::to_string(refusal.retry_after));
    return answer;
}

void answer_request(ScoreService& service, HttpRequest request, AnswerTaker given_answer)
{
    const std::string client = client_address(request, service.trusted_proxies);
    // Wrapping comes first, so every answer below, refusals and failures included, passes through
    // the logger.
    const AnswerTaker answer = logged(service, request, client, std::move(given_answer));
    try {
        // Every request, the page and health checks included, spends one from the address's
        // allowance before it is routed.
        if (const int wait = service.requests.take_one(client, AddressBuckets::Clock::now()))
            return answer(refusal_answer({STATUS_TOO_MANY_REQUESTS, "too many requests from this address", wait}));
        if (request.method == "POST" && request.path == "/api/games")
            return submit_game(service, request, client, answer);
        answer(answer_at_once(service, request));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        answer(refusal_answer({STATUS_SERVER_FAULT, "the server failed; see its log"}));
    }
}
