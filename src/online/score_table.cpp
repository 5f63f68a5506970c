/*
 * Fetches the online score table and single replays from the score server, and formats an entry's
 * banner. Both fetches go through capped_get, which builds a client, sends a size-capped GET and
 * keeps the body only on status 200. The table body is then read row by row, and one unreadable
 * row makes the whole table fail.
 */
#include "online/score_table.h"

#include "online/http_client.h"
#include "online/json_answer.h"
#include "online/score_protocol.h"

namespace {

constexpr int OK = 200;
constexpr int DIGITS_PER_GROUP = 3;

std::optional<OnlineEntry> read_entry(std::string_view object)
{
    namespace field = score_protocol::field;
    const std::optional<long long> rank = json_whole_number(object, field::RANK);
    const std::optional<long long> id = json_whole_number(object, field::ID);
    const std::optional<std::string> name = json_text(object, field::NAME);
    const std::optional<long long> score = json_whole_number(object, field::SCORE);
    const std::optional<long long> stage = json_whole_number(object, field::STAGE_REACHED);
    const std::optional<std::string> ending = json_text(object, field::ENDING);
    // A row missing any shown field, or holding one of the wrong JSON type, is unreadable, and so
    // is the table it belongs to.
    if (!rank || !id || !name || !score || !stage || !ending)
        return std::nullopt;
    // The name is passed through printable, and the game counts as won only when ending is exactly
    // "won".
    return OnlineEntry{*rank, *id, printable(*name), *score, *stage, *ending == "won"};
}

std::string grouped(long long number)
{
    std::string digits = std::to_string(number);
    const size_t first = digits.starts_with('-') ? 1 : 0;
    // Commas go in from the right every three digits and stop before the sign: 1234567 gives
    // "1,234,567" and -1234 gives "-1,234".
    for (size_t at = digits.size(); at > first + DIGITS_PER_GROUP; at -= DIGITS_PER_GROUP)
        digits.insert(at - DIGITS_PER_GROUP, ",");
    return digits;
}

} // namespace

std::optional<std::vector<OnlineEntry>> read_score_table(std::string_view json)
{
    const std::optional<std::vector<std::string>> objects = json_objects(json, score_protocol::field::SCORES);
    // Nothing comes back when json_objects finds no array of objects under "scores".
    if (!objects)
        return std::nullopt;
    std::vector<OnlineEntry> entries;
    for (const std::string& object : *objects) {
        std::optional<OnlineEntry> entry = read_entry(object);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

namespace {

// A body, or why there is none.
struct CappedBody {
    std::optional<std::string> bytes;
    std::string reason;
};

CappedBody capped_get(std::string_view server, const std::string& path, size_t most, const char* what,
                      const SendLimits& limits)
{
    std::string problem;
    const std::unique_ptr<httplib::Client> client = score_server_client(server, limits, problem);
    if (!client)
        return {std::nullopt, problem};
    httplib::Request request;
    request.method = "GET";
    request.path = path;
    CappedAnswer taken = send_capped(*client, std::move(request), most, what);
    if (!taken.answer)
        return {std::nullopt, taken.reason};
    // Any status but 200 becomes a refusal worded with what was asked for, such as "the table".
    if (taken.answer->status != OK)
        return {std::nullopt, refusal_words(*taken.answer, what)};
    return {std::move(taken.answer->body), ""};
}

} // namespace

TableAnswer fetch_score_table(std::string_view server, int difficulty, const SendLimits& limits)
{
    // For difficulty 1 the path is "/api/scores?difficulty=1&limit=10"; the difficulty is sent as
    // given.
    const std::string path =
        std::string(score_protocol::SCORES_PATH) + "?difficulty=" + std::to_string(difficulty) + "&limit=" +
        std::to_string(ONLINE_TABLE_ROWS);
    CappedBody body = capped_get(server, path, LARGEST_TABLE_ANSWER, "the table", limits);
    if (!body.bytes)
        return {std::nullopt, body.reason};
    std::optional<std::vector<OnlineEntry>> entries = read_score_table(*body.bytes);
    if (!entries)
        return {std::nullopt, "the server's table is no table the game reads"};
    return {std::move(entries), ""};
}

ReplayDownload download_replay(std::string_view server, long long id, const SendLimits& limits)
{
    CappedBody body =
        capped_get(server, score_protocol::replay_path(id), LARGEST_REPLAY_DOWNLOAD, "the replay", limits);
    // The reason is empty when bytes came back, since capped_get fills it only on failure.
    return {std::move(body.bytes), body.reason};
}

std::string entry_banner(const OnlineEntry& entry)
{
    return "RANK " + std::to_string(entry.rank) + "  " + entry.name + "  " + grouped(entry.score);
}
