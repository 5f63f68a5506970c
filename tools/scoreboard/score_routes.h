#pragma once

#include "rate_limiter.h"
#include "score_store.h"
#include "verifier_pool.h"

#include <httplib.h>

// What the routes share: the store, the verifiers and the rate limit.
struct ScoreService {
    ScoreStore& store;
    VerifierPool& verifiers;
    RateLimiter& limiter;
};

// The API, the replays and the page, with the refusals every route shares.
void add_score_routes(httplib::Server& server, ScoreService& service);

// The type replays are served as, registered by the installed game.
constexpr const char* REPLAY_CONTENT_TYPE = "application/x-vorantine-replay";
// The header every answer names the server's game version in.
constexpr const char* VERSION_HEADER = "X-Vorantine-Version";
