#pragma once

#include "http_server.h"
#include "score_routes.h"

#include <cstdint>

// GET /games/ID.webm: the video of a game in the top VIDEO_RANKS of its
// table, the whole file or the part a Range field asks; 202 with
// Retry-After while it is made. A game lower down is refused, so no client
// can have the whole store made.
HttpAnswer send_video(ScoreService& service, int64_t id, const HttpRequest& request);
