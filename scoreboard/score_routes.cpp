/*
 * Routes each HTTP request of the score server. answer_request works out the client's address,
 * wraps the answer so it is logged and counted once given, and spends one of the address's request
 * tokens. A submission then goes to submit_game and every other request to answer_at_once.
 * submit_game refuses what it can from the bytes, the store, remembered refusals and the address's
 * verification time, then hands the replay to the verifier pool with a callback that enters the
 * verified game and answers. All routes share one ScoreService.
 */
#include "score_routes.h"

#include "client_address.h"
#include "query_text.h"
#include "request_log.h"
#include "server_limits.h"
#include "score_page.h"
#include "submission.h"
#include "text_escape.h"
#include "video_route.h"

#include "json_object.h"

#include "core/game_state.h"
#include "game/game_version.h"
#include "online/score_protocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using score_protocol::REPLAY_CONTENT_TYPE;
using score_protocol::replay_path;
using score_protocol::VERSION_HEADER;
namespace field = score_protocol::field;

// How long a client is asked to wait when every verifier is taken.
constexpr int BUSY_RETRY_SECONDS = 5;
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* HTML_TYPE = "text/html; charset=utf-8";
constexpr const char* TEXT_TYPE = "text/plain; charset=utf-8";

// Every JSON answer, refusals included, carries the game version in VERSION_HEADER.
HttpAnswer json_answer(int status, std::string json)
{
    return {status, JSON_TYPE, std::move(json), {{VERSION_HEADER, game_version}}};
}


// A duplicate is refused with STATUS_CONFLICT and names the earlier entry, in the reason and as an
// id in the entry field. Its wait is 0, so no Retry-After goes out.
Refusal repeats(int64_t entry)
{
    return {STATUS_CONFLICT, "it plays the same game as entry " + std::to_string(entry) + " (" + replay_path(entry) + ")",
            0, entry};
}

// A whole number from `low` to `high`, all of `text`.
std::optional<int64_t> whole_number(const std::string& text, int64_t low, int64_t high)
{
    // Allowing at most 18 digits keeps stoll from overflowing, since the largest int64_t has 19.
    // Signs, spaces and letters fail the digit test. "12" is refused for a range of 1 to 3, and
    // "007" gives 7 for a range of 1 to 10.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int64_t value = std::stoll(text);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The body that answers an entered game: the game itself, its rank and the path where its replay
// can be fetched.
std::string game_json(int64_t id, int rank, const GameRecord& game)
{
    return JsonObject()
               .number(field::ID, id)
               .number(field::RANK, rank)
               .text(field::NAME, game.name)
               .number(field::DIFFICULTY, game.difficulty)
               .number(field::START_STAGE, game.start_stage)
               .number(field::STAGE_REACHED, game.stage_reached)
               .number(field::SCORE, game.score)
               .number(field::TICKS, game.ticks)
               .text(field::ENDING, game.ending)
               .text(field::REPLAY, replay_path(id))
               .str() +
           "\n";
}

// One element of the scores array. Unlike game_json, it gives the date from table_date and leaves
// out the difficulty, since the list covers one difficulty.
std::string row_json(const TableRow& row)
{
    return JsonObject()
        .number(field::RANK, row.rank)
        .number(field::ID, row.id)
        .text(field::NAME, row.name)
        .number(field::SCORE, row.score)
        .number(field::START_STAGE, row.start_stage)
        .number(field::STAGE_REACHED, row.stage_reached)
        .text(field::ENDING, row.ending)
        .number(field::TICKS, row.ticks)
        .text(field::DATE, table_date(row.entered_at))
        .text(field::REPLAY, replay_path(row.id))
        .str();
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
    // The entry's time is the server's clock when it enters the game, not anything the replay
    // says.
    game.entered_at = static_cast<int64_t>(std::time(nullptr));
    game.game_version = game_version;
    game.replay_sha256 = replay.sha256;
    game.played_sha256 = verified.identity;
    game.replay = bytes;
    // add reports a repeat instead of throwing when the replay's hash or the play's hash is
    // entered already, even if another server entered it meanwhile.
    const Entering entering = service.store.add(game);
    if (!entering.entered)
        return refusal_answer(repeats(entering.id));
    // Rank is counted after the insert, among games of this difficulty with a higher score, or
    // with the same score and a lower id.
    const int rank = service.store.rank(game.difficulty, game.score, entering.id);
    HttpAnswer answer = json_answer(STATUS_CREATED, game_json(entering.id, rank, game));
    answer.fields.emplace_back("Location", replay_path(entering.id));
    return answer;
}

// Most submissions are answered before a tick is played: damaged, of
// another version, entered already, refused before, or over the address's
// allowance. Copies of one game sent at once are played once.
void submit_game(ScoreService& service, HttpRequest& request, const std::string& client, const AnswerTaker& answer)
{
    // The checks run cheapest first, and each returns its refusal at once: screening, the stored
    // hash, remembered refusals, then the address's verification allowance.
    const std::variant<Refusal, ScreenedReplay> screened = screen_submission(request.body, game_version);
    if (const Refusal* refusal = std::get_if<Refusal>(&screened))
        return answer(refusal_answer(*refusal));
    const ScreenedReplay& replay = std::get<ScreenedReplay>(screened);
    if (const std::optional<int64_t> entry = service.store.entry_with_replay(replay.sha256))
        return answer(refusal_answer(repeats(*entry)));
    const auto now = AddressBuckets::Clock::now();
    if (const std::optional<Refusal> refused = service.refusals.recall(replay.key, now))
        return answer(refusal_answer(*refused));
    // A nonzero wait means the address has spent its verification seconds. The wait becomes
    // Retry-After.
    if (const int wait = service.verification.seconds_until_any(client, now))
        return answer(refusal_answer({STATUS_TOO_MANY_REQUESTS,
                                      "this address has spent its verification time for now", wait}));

    const std::string name = table_name(query_value(request.query, "name").value_or(""));
    // The bytes are copied before the body is moved into the pool below, because enter_game must
    // store them and request.body cannot be relied on after the move.
    const std::string bytes = request.body;
    // The callback runs once the verdict is in, so it holds its own copies of the replay, name,
    // client, bytes and answer. Only service is held by reference, so it must outlive the pool's
    // work.
    const Admission admission = service.verifiers.submit(
        replay.key, std::move(request.body),
        [&service, replay, name, client, bytes, answer](const Verdict& verdict, double cpu_seconds) {
            const auto done = AddressBuckets::Clock::now();
            // The time is charged after the play, so the allowance checked above only stops an
            // address that has already spent its time. A copy that joined another play is charged
            // 0.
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
            // A failure to enter still answers the waiting client, with a server fault, instead of
            // leaving it without a reply.
            try {
                answer(enter_game(service, replay, std::get<VerifiedGame>(verdict), name, bytes));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
                answer(refusal_answer({STATUS_SERVER_FAULT, "the server failed; see its log"}));
            }
        });
    // Only FULL and STOPPING are answered here, at once, with STATUS_BUSY and a 5-second
    // Retry-After. Any other admission leaves the answer to the callback.
    if (admission == Admission::FULL)
        answer(refusal_answer({STATUS_BUSY, "every verifier is taken; try again later", BUSY_RETRY_SECONDS}));
    else if (admission == Admission::STOPPING)
        answer(refusal_answer({STATUS_BUSY, "the server is stopping; try again later", BUSY_RETRY_SECONDS}));
}

HttpAnswer list_scores(ScoreService& service, const HttpRequest& request)
{
    // A missing difficulty reads as "" and is refused like a bad one.
    const std::optional<int64_t> difficulty =
        whole_number(query_value(request.query, "difficulty").value_or(""), 0, DIFFICULTY_COUNT - 1);
    if (!difficulty)
        return refusal_answer(
            {STATUS_DAMAGED, "difficulty must be a whole number from 0 to " + std::to_string(DIFFICULTY_COUNT - 1)});
    // An absent limit takes DEFAULT_SCORE_LIMIT. A limit that is given but falls outside 1 to
    // MAX_SCORE_LIMIT is refused, not clamped.
    std::optional<int64_t> limit = DEFAULT_SCORE_LIMIT;
    if (const std::optional<std::string> asked = query_value(request.query, "limit"))
        limit = whole_number(*asked, 1, MAX_SCORE_LIMIT);
    if (!limit)
        return refusal_answer(
            {STATUS_DAMAGED, "limit must be a whole number from 1 to " + std::to_string(MAX_SCORE_LIMIT)});
    // The array is built by hand. After "[" the length is 1, so the first row gets no comma and
    // each later row gets ", " before it.
    std::string rows = "[";
    for (const TableRow& row : service.store.top(static_cast<int>(*difficulty), static_cast<int>(*limit)))
        rows += (rows.size() > 1 ? ", " : "") + row_json(row);
    return json_answer(200, JsonObject()
                                    .number(field::DIFFICULTY, *difficulty)
                                    .text(field::DIFFICULTY_NAME, difficulty_names[*difficulty])
                                    .json(field::SCORES, rows + "]")
                                    .str() +
                                "\n");
}

// The id in "/games/ID.vtr".
std::optional<int64_t> replay_id(std::string_view path)
{
    const std::string_view folder = score_protocol::REPLAYS_FOLDER;
    const std::string_view ending = score_protocol::REPLAY_ENDING;
    // The length test keeps the folder and the ending from overlapping in a short path. What lies
    // between them must be a whole number from 1, so "/games/0.vtr" finds nothing.
    if (!path.starts_with(folder) || !path.ends_with(ending) || path.size() < folder.size() + ending.size())
        return std::nullopt;
    path.remove_prefix(folder.size());
    path.remove_suffix(ending.size());
    return whole_number(std::string(path), 1, INT64_MAX);
}

// A submission is the one request with a body.
bool is_submission(const HttpRequest& request)
{
    // This is checked twice: once to route the request and once to count its status in the
    // metrics.
    return request.method == "POST" && request.path == score_protocol::SUBMIT_PATH;
}

HttpAnswer send_replay(ScoreService& service, int64_t id)
{
    std::optional<std::string> replay = service.store.replay(id);
    if (!replay)
        return refusal_answer({STATUS_NOT_FOUND, "no game has that id"});
    // The filename holds only the decimal id, so the header needs no escaping.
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
        // The count is discarded; the query only proves that the store answers.
        service.store.games_per_difficulty();
        return {200, TEXT_TYPE, "ok\n", {{VERSION_HEADER, game_version}}};
    } catch (const std::exception& e) {
        // Any exception from the store becomes STATUS_BUSY with its message, so the checker sees
        // why.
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
    // The store lists only difficulties that have games, which is why the zeros are set first.
    for (const auto& [difficulty, count] : service.store.games_per_difficulty())
        gauges.games[difficulty] = count;
    if (service.videos) {
        const VideoRenderer::Figures videos = service.videos->figures();
        const VideoCache::Figures kept = service.videos->cache().figures();
        gauges.videos_made = videos.made;
        gauges.videos_failed = videos.failed;
        gauges.video_cpu_seconds = videos.cpu_seconds;
        gauges.videos_waiting = videos.waiting;
        gauges.video_making = videos.making;
        gauges.video_cache_bytes = kept.bytes;
        gauges.video_cache_files = kept.files;
    }
    return {200, METRICS_CONTENT_TYPE, service.metrics.text(gauges), {{VERSION_HEADER, game_version}}};
}

HttpAnswer send_page(ScoreService& service)
{
    ScoreTables tables;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        tables[difficulty] = service.store.top(difficulty, PAGE_TABLE_ROWS);
    return {200, HTML_TYPE, score_page(tables, game_version, service.videos != nullptr), {{VERSION_HEADER, game_version}}};
}

// Every request but a submission is answered at once.
HttpAnswer answer_at_once(ScoreService& service, const HttpRequest& request)
{
    // Exact paths are tried first. Replay and video ids are parsed from the path and used only for
    // GET. Anything else is STATUS_NOT_FOUND, including other methods on known paths.
    const bool get = request.method == "GET";
    if (get && request.path == score_protocol::SCORES_PATH)
        return list_scores(service, request);
    if (get && request.path == score_protocol::VERSION_PATH)
        return json_answer(200, JsonObject().text(field::VERSION, game_version).str() + "\n");
    if (get && request.path == "/")
        return send_page(service);
    if (get && request.path == "/healthz")
        return health(service);
    if (get && request.path == "/metrics")
        return metrics(service);
    if (const std::optional<int64_t> id = replay_id(request.path); get && id)
        return send_replay(service, *id);
    if (const std::optional<int64_t> id = video_id(request.path); get && id)
        return send_video(service, *id, request);
    return refusal_answer({STATUS_NOT_FOUND, "there is nothing here"});
}

// Logs the request once it is answered, and counts what the operator's
// figures count.
AnswerTaker logged(ScoreService& service, const HttpRequest& request, const std::string& client, AnswerTaker answer)
{
    const bool submission = is_submission(request);
    // The record copies client, method and path now, because the request is gone by the time a
    // verified submission is answered. The timer starts here, so the logged seconds include
    // waiting for a verifier.
    return [&service, record = RequestRecord{client, request.method, request.path}, submission,
            start = std::chrono::steady_clock::now(), answer = std::move(answer)](HttpAnswer given) mutable {
        if (submission)
            service.metrics.count_submission(given.status);
        if (given.status == STATUS_TOO_MANY_REQUESTS)
            service.metrics.count_rate_limited();
        record.status = given.status;
        record.bytes = given.body_bytes();
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        write_log_line(request_line(record, std::time(nullptr)));
        answer(std::move(given));
    };
}

} // namespace

HttpAnswer refusal_answer(const Refusal& refusal)
{
    JsonObject json;
    json.text(field::ERROR, refusal.reason);
    // entry is written only when positive, so a refusal with entry 0 leaves the field out.
    // Retry-After is likewise added only for a positive wait.
    if (refusal.entry > 0)
        json.number(field::ENTRY, refusal.entry);
    HttpAnswer answer = json_answer(refusal.status, json.str() + "\n");
    if (refusal.retry_after > 0)
        answer.fields.emplace_back("Retry-After", std::to_string(refusal.retry_after));
    return answer;
}

void answer_request(ScoreService& service, HttpRequest request, AnswerTaker given_answer)
{
    const std::string client = client_address(request, service.trusted_proxies);
    // The answer is wrapped first, so every answer below, refusals and faults included, is logged.
    const AnswerTaker answer = logged(service, request, client, std::move(given_answer));
    try {
        // Every request, a submission too, spends a token before any other work. A nonzero result
        // is the wait in seconds.
        if (const int wait = service.requests.take_one(client, AddressBuckets::Clock::now()))
            return answer(refusal_answer({STATUS_TOO_MANY_REQUESTS, "too many requests from this address", wait}));
        if (is_submission(request))
            return submit_game(service, request, client, answer);
        answer(answer_at_once(service, request));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        answer(refusal_answer({STATUS_SERVER_FAULT, "the server failed; see its log"}));
    }
}
