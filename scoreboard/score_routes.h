#pragma once

#include "address_buckets.h"
#include "http_server.h"
#include "refusal.h"
#include "refusal_memory.h"
#include "score_store.h"
#include "service_metrics.h"
#include "verifier_pool.h"
#include "video_renderer.h"

#include <string>
#include <vector>

// What the routes share: the store, the verifiers, what each address may
// spend, the refusals remembered, and the videos.
struct ScoreService {
    ScoreStore& store;
    VerifierPool& verifiers;
    // Requests a minute, per address.
    AddressBuckets& requests;
    // Verification CPU-seconds an hour, per address.
    AddressBuckets& verification;
    RefusalMemory& refusals;
    // The proxies whose X-Forwarded-For names the client, as
    // normal_address() writes them.
    std::vector<std::string> trusted_proxies{};
    // The page's videos; none when the server makes none.
    VideoRenderer* videos = nullptr;
    ServiceMetrics metrics{};
};

// The API, the replays and the page: answers one request, now or once its
// game is verified.
void answer_request(ScoreService& service, HttpRequest request, AnswerTaker answer);
// A refusal as every route and the server itself answers it.
HttpAnswer refusal_answer(const Refusal& refusal);
