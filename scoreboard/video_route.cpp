/*
 * Answers a request for a game's video. It refuses when the service has no renderer, or when the
 * game is outside the top VIDEO_RANKS of every difficulty's table. Otherwise it asks the renderer
 * and turns each VideoAnswer state into an HTTP answer: a ready video goes out whole or as one
 * byte range, a video still being made gets a 202 with a JSON body and Retry-After, and failure, a
 * full queue or stopping become refusals.
 */
#include "video_route.h"

#include "byte_range.h"
#include "json_object.h"
#include "server_limits.h"

#include "core/game_state.h"
#include "game/game_version.h"
#include "online/score_protocol.h"

#include <algorithm>

namespace {

constexpr const char* VIDEO_TYPE = "video/webm";
constexpr const char* JSON_TYPE = "application/json";
constexpr int STATUS_OK = 200;
constexpr int STATUS_ACCEPTED = 202;
constexpr int STATUS_PARTIAL = 206;
constexpr int STATUS_UNSATISFIABLE = 416;
// How soon to ask again while a video is made: a short game takes seconds.
constexpr int MAKING_RETRY_SECONDS = 3;
// How soon when as many videos wait as may: each takes a while.
constexpr int FULL_RETRY_SECONDS = 30;
constexpr int STOPPING_RETRY_SECONDS = 5;
// A made video does not change while it is kept.
constexpr const char* KEPT_VIDEO_CACHING = "max-age=3600";
constexpr const char* NOT_YET_CACHING = "no-store";
// What a 202 says, for the page to show.
constexpr const char* VIDEO_FIELD = "video";
constexpr const char* MAKING = "making";
constexpr const char* AHEAD_FIELD = "ahead";

bool in_top_ranks(ScoreService& service, int64_t id)
{
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        // Each difficulty's table is read afresh on every request and scanned for the id; the
        // first match ends the search.
        const std::vector<TableRow> rows = service.store.top(difficulty, VIDEO_RANKS);
        if (std::any_of(rows.begin(), rows.end(), [id](const TableRow& row) { return row.id == id; }))
            return true;
    }
    return false;
}

HttpAnswer video_file(std::shared_ptr<const ReadOnlyFile> file, const HttpRequest& request)
{
    const uint64_t size = file->size();
    const ByteRange range = asked_range(request.field("range"), size);
    HttpAnswer answer{STATUS_OK, VIDEO_TYPE, {},
                      {{score_protocol::VERSION_HEADER, game_version}, {"Accept-Ranges", "bytes"}}};
    // A range the file cannot satisfy gets 416 with a Content-Range naming the file's size, and no
    // content type, body or Cache-Control.
    if (range.kind == ByteRange::UNSATISFIABLE) {
        answer.status = STATUS_UNSATISFIABLE;
        answer.content_type.clear();
        answer.fields.emplace_back("Content-Range", content_range(range, size));
        return answer;
    }
    // Only answers that carry bytes of the file may be kept by caches.
    answer.fields.emplace_back("Cache-Control", KEPT_VIDEO_CACHING);
    if (range.kind == ByteRange::PART) {
        answer.status = STATUS_PARTIAL;
        answer.fields.emplace_back("Content-Range", content_range(range, size));
        answer.file_part = {std::move(file), range.first, range.length};
    } else {
        answer.file_part = {std::move(file), 0, size};
    }
    return answer;
}

HttpAnswer making(int ahead)
{
    // The body tells the page how many videos are made before this one; no-store keeps a cache
    // from holding this passing answer in place of the video.
    return {STATUS_ACCEPTED,
            JSON_TYPE,
            JsonObject().text(VIDEO_FIELD, MAKING).number(AHEAD_FIELD, ahead).str() + "\n",
            {{score_protocol::VERSION_HEADER, game_version},
             {"Retry-After", std::to_string(MAKING_RETRY_SECONDS)},
             {"Cache-Control", NOT_YET_CACHING}}};
}

} // namespace

HttpAnswer send_video(ScoreService& service, int64_t id, const HttpRequest& request)
{
    if (!service.videos)
        return refusal_answer({STATUS_NOT_FOUND, "this server makes no videos"});
    // Checked before the renderer is asked, so a game lower down is never queued and its replay
    // never read.
    if (!in_top_ranks(service, id))
        return refusal_answer(
            {STATUS_NOT_FOUND, "only the games in the top " + std::to_string(VIDEO_RANKS) + " of a table have videos"});
    // The lambda is passed rather than its result, so the store is read for the replay only if ask
    // calls it.
    VideoAnswer video = service.videos->ask(id, [&service, id] { return service.store.replay(id); });
    switch (video.state) {
    case VideoAnswer::READY:
        return video_file(std::move(video.file), request);
    case VideoAnswer::MAKING:
        return making(video.ahead);
    case VideoAnswer::FAILED:
        return refusal_answer({STATUS_SERVER_FAULT, video.problem});
    case VideoAnswer::FULL:
        return refusal_answer(
            {STATUS_BUSY, "as many videos wait to be made as this server takes; try again later", FULL_RETRY_SECONDS});
    case VideoAnswer::STOPPING:
        return refusal_answer({STATUS_BUSY, "the server is stopping; try again later", STOPPING_RETRY_SECONDS});
    case VideoAnswer::NO_GAME:
        // NO_GAME leaves the switch for the not-found answer below, which also covers any state
        // not listed.
        break;
    }
    return refusal_answer({STATUS_NOT_FOUND, "no game has that id"});
}
