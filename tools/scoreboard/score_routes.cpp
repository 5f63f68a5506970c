#include "score_routes.h"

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

void refuse(httplib::Response& response, const Refusal& refusal)
{
    response.status = refusal.status;
    if (refusal.retry_after > 0)
        response.set_header("Retry-After", std::to_string(refusal.retry_after));
    response.set_content("{\"error\": " + json_string(refusal.reason) + "}\n", JSON_TYPE);
}

// A whole number from `low` to `high`, all of `text`.
std::optional<int64_t> whole_number(const std::string& text, int64_t low, int64_t high)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int64_t value = std::stoll(text);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

std::string game_json(int64_t id, int rank, const GameRecord& game)
{
    return "{\"id\": " + std::to_string(id) + ", \"rank\": " + std::to_string(rank) +
           ", \"name\": " + json_string(game.name) + ", \"difficulty\": " + std::to_string(game.difficulty) +
           ", \"start_stage\": " + std::to_string(game.start_stage) +
           ", \"stage_reached\": " + std::to_string(game.stage_reached) + ", \"score\": " + std::to_string(game.score) +
           ", \"ticks\": " + std::to_string(game.ticks) + ", \"ending\": " + json_string(game.ending) +
           ", \"replay\": \"/games/" + std::to_string(id) + ".vtr\"}\n";
}

std::string row_json(const TableRow& row)
{
    return "{\"rank\": " + std::to_string(row.rank) + ", \"id\": " + std::to_string(row.id) +
           ", \"name\": " + json_string(row.name) + ", \"score\": " + std::to_string(row.score) +
           ", \"start_stage\": " + std::to_string(row.start_stage) +
           ", \"stage_reached\": " + std::to_string(row.stage_reached) + ", \"ending\": " + json_string(row.ending) +
           ", \"ticks\": " + std::to_string(row.ticks) + ", \"date\": " + json_string(table_date(row.entered_at)) +
           ", \"replay\": \"/games/" + std::to_string(row.id) + ".vtr\"}";
}

void submit_game(ScoreService& service, const httplib::Request& request, httplib::Response& response)
{
    const std::variant<Refusal, ScreenedReplay> screened = screen_submission(request.body, game_version);
    if (const Refusal* refusal = std::get_if<Refusal>(&screened))
        return refuse(response, *refusal);
    const ScreenedReplay& replay = std::get<ScreenedReplay>(screened);
    const Refusal duplicate{STATUS_CONFLICT, "this replay is already entered"};
    if (service.store.has_replay(replay.sha256))
        return refuse(response, duplicate);

    std::optional<std::future<Verdict>> waiting = service.verifiers.submit(request.body);
    if (!waiting)
        return refuse(response, {STATUS_BUSY, "every verifier is taken; try again later", BUSY_RETRY_SECONDS});
    const Verdict verdict = waiting->get();
    if (const Refusal* refusal = std::get_if<Refusal>(&verdict))
        return refuse(response, *refusal);
    const VerifiedGame& verified = std::get<VerifiedGame>(verdict);

    GameRecord game;
    game.name = table_name(request.get_param_value("name"));
    game.difficulty = replay.difficulty;
    game.start_stage = replay.start_stage;
    game.stage_reached = verified.stage_reached;
    game.score = verified.score;
    game.ticks = static_cast<int64_t>(verified.ticks);
    game.ending = verified.ending;
    game.entered_at = static_cast<int64_t>(std::time(nullptr));
    game.game_version = game_version;
    game.replay_sha256 = replay.sha256;
    game.replay = request.body;
    const std::optional<int64_t> id = service.store.add(game);
    if (!id)
        return refuse(response, duplicate);
    const int rank = service.store.rank(game.difficulty, game.score, *id);
    response.status = STATUS_CREATED;
    response.set_header("Location", "/games/" + std::to_string(*id) + ".vtr");
    response.set_content(game_json(*id, rank, game), JSON_TYPE);
}

void list_scores(ScoreService& service, const httplib::Request& request, httplib::Response& response)
{
    const std::optional<int64_t> difficulty =
        whole_number(request.get_param_value("difficulty"), 0, DIFFICULTY_COUNT - 1);
    if (!difficulty)
        return refuse(response, {STATUS_DAMAGED, "difficulty must be a whole number from 0 to " +
                                                     std::to_string(DIFFICULTY_COUNT - 1)});
    std::optional<int64_t> limit = DEFAULT_SCORE_LIMIT;
    if (request.has_param("limit"))
        limit = whole_number(request.get_param_value("limit"), 1, MAX_SCORE_LIMIT);
    if (!limit)
        return refuse(response,
                      {STATUS_DAMAGED, "limit must be a whole number from 1 to " + std::to_string(MAX_SCORE_LIMIT)});
    std::string json = "{\"difficulty\": " + std::to_string(*difficulty) +
                       ", \"difficulty_name\": " + json_string(difficulty_names[*difficulty]) + ", \"scores\": [";
    const char* separator = "";
    for (const TableRow& row : service.store.top(static_cast<int>(*difficulty), static_cast<int>(*limit))) {
        json += separator + row_json(row);
        separator = ", ";
    }
    response.set_content(json + "]}\n", JSON_TYPE);
}

void send_replay(ScoreService& service, const httplib::Request& request, httplib::Response& response)
{
    const std::optional<int64_t> id = whole_number(request.matches[1], 1, INT64_MAX);
    const std::optional<std::string> replay = id ? service.store.replay(*id) : std::nullopt;
    if (!replay)
        return refuse(response, {STATUS_NOT_FOUND, "no game has that id"});
    response.set_header("Content-Disposition", "attachment; filename=\"vorantine_" + std::to_string(*id) + ".vtr\"");
    response.set_content(*replay, REPLAY_CONTENT_TYPE);
}

void send_page(ScoreService& service, httplib::Response& response)
{
    ScoreTables tables;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        tables[difficulty] = service.store.top(difficulty, PAGE_TABLE_ROWS);
    response.set_content(score_page(tables, game_version), HTML_TYPE);
}

// What an error answer without a reason of its own says.
std::string reason_for(int status)
{
    switch (status) {
    case STATUS_TOO_LARGE:
        return "the replay is larger than the " + std::to_string(MAX_SUBMISSION_BYTES) + " bytes the server takes";
    case STATUS_NOT_FOUND: return "there is nothing here";
    default: return "the request cannot be served";
    }
}

} // namespace

void add_score_routes(httplib::Server& server, ScoreService& service)
{
    server.set_payload_max_length(MAX_SUBMISSION_BYTES);
    server.set_pre_routing_handler([&service](const httplib::Request& request, httplib::Response& response) {
        const int wait = service.limiter.seconds_to_wait(request.remote_addr, RateLimiter::Clock::now());
        if (wait == 0)
            return httplib::Server::HandlerResponse::Unhandled;
        refuse(response, {STATUS_TOO_MANY_REQUESTS, "too many requests from this address", wait});
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_post_routing_handler(
        [](const httplib::Request&, httplib::Response& response) { response.set_header(VERSION_HEADER, game_version); });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            refuse(response, {response.status, reason_for(response.status)});
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vt_scoreboard: %s\n", e.what());
        }
        refuse(response, {STATUS_SERVER_FAULT, "the server failed; see its log"});
    });

    server.Post("/api/games", [&service](const httplib::Request& request, httplib::Response& response) {
        submit_game(service, request, response);
    });
    server.Get("/api/scores", [&service](const httplib::Request& request, httplib::Response& response) {
        list_scores(service, request, response);
    });
    server.Get("/api/version", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"version\": " + json_string(game_version) + "}\n", JSON_TYPE);
    });
    server.Get(R"(/games/(\d+)\.vtr)", [&service](const httplib::Request& request, httplib::Response& response) {
        send_replay(service, request, response);
    });
    server.Get("/", [&service](const httplib::Request&, httplib::Response& response) { send_page(service, response); });
}
