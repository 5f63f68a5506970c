/*
 * Counts what the server does and writes it out, together with gauges its caller gathers at scrape
 * time, in the Prometheus text format. Submission counts, the verification histogram and its sum
 * are guarded by mutex_, which text also holds while it reads them. Rate-limited requests go to an
 * atomic instead, so counting them takes no lock. Every metric name is given PREFIX.
 */
#include "service_metrics.h"

#include <cstdio>

namespace {

constexpr const char* PREFIX = "vorantine_scoreboard_";

// One metric's HELP and TYPE lines.
std::string heading(const char* name, const char* type, const char* help)
{
    return std::string("# HELP ") + PREFIX + name + " " + help + "\n# TYPE " + PREFIX + name + " " + type + "\n";
}

std::string sample(const std::string& name, const std::string& labels, double value)
{
    char number[32];
    // Seventeen significant digits write a double so that it reads back as the same value; counts
    // stay exact up to 2^53.
    std::snprintf(number, sizeof number, "%.17g", value);
    // The braces are left out with no labels: sample("queue_depth", "", 3) gives
    // "vorantine_scoreboard_queue_depth 3".
    return PREFIX + name + (labels.empty() ? "" : "{" + labels + "}") + " " + number + "\n";
}

} // namespace

void ServiceMetrics::count_submission(int status)
{
    const std::lock_guard lock(mutex_);
    // A status seen for the first time starts at zero; the map keeps statuses in ascending order
    // for text.
    submissions_[status]++;
}

void ServiceMetrics::count_verification(double cpu_seconds)
{
    const std::lock_guard lock(mutex_);
    // Buckets are cumulative: 0.3 seconds counts in the 0.5, 1, 2.5, 5, 10 and 30 buckets, while
    // 40 seconds counts in none and appears only in the +Inf total.
    for (size_t bucket = 0; bucket < VERIFICATION_BOUNDS.size(); bucket++)
        if (cpu_seconds <= VERIFICATION_BOUNDS[bucket])
            verification_buckets_[bucket]++;
    verifications_++;
    verification_seconds_ += cpu_seconds;
}

void ServiceMetrics::count_rate_limited()
{
    // An atomic increment, so it takes no lock.
    rate_limited_++;
}

std::string ServiceMetrics::text(const Gauges& gauges)
{
    const std::lock_guard lock(mutex_);
    std::string text = heading("submissions_total", "counter", "Games submitted, by the status they were answered with.");
    for (const auto& [status, count] : submissions_)
        text += sample("submissions_total", "status=\"" + std::to_string(status) + "\"", static_cast<double>(count));

    text += heading("verification_cpu_seconds", "histogram", "Processor time of each verification played.");
    for (size_t bucket = 0; bucket < VERIFICATION_BOUNDS.size(); bucket++) {
        char bound[32];
        // %g gives short bounds such as "0.1", "0.25" and "1" for the le labels.
        std::snprintf(bound, sizeof bound, "%g", VERIFICATION_BOUNDS[bucket]);
        text += sample("verification_cpu_seconds_bucket", std::string("le=\"") + bound + "\"",
                       static_cast<double>(verification_buckets_[bucket]));
    }
    // The +Inf bucket holds every verification, so it equals the count sample below.
    text += sample("verification_cpu_seconds_bucket", "le=\"+Inf\"", static_cast<double>(verifications_));
    text += sample("verification_cpu_seconds_sum", "", verification_seconds_);
    text += sample("verification_cpu_seconds_count", "", static_cast<double>(verifications_));

    text += heading("queue_depth", "gauge", "Games waiting for a verifier.");
    text += sample("queue_depth", "", gauges.waiting);
    text += heading("verifiers_busy", "gauge", "Verifiers playing a game.");
    text += sample("verifiers_busy", "", gauges.playing);
    text += heading("games_stored", "gauge", "Verified games in the store, by difficulty.");
    for (const auto& [difficulty, count] : gauges.games)
        text += sample("games_stored", "difficulty=\"" + std::to_string(difficulty) + "\"", static_cast<double>(count));
    text += heading("refusals_remembered", "gauge", "Refused games remembered, refused again at no cost.");
    text += sample("refusals_remembered", "", static_cast<double>(gauges.refusals_remembered));
    text += heading("rate_limited_total", "counter", "Requests refused for their address's allowance.");
    text += sample("rate_limited_total", "", static_cast<double>(rate_limited_.load()));

    text += heading("videos_total", "counter", "Videos of the page's games made, by outcome.");
    text += sample("videos_total", "outcome=\"made\"", static_cast<double>(gauges.videos_made));
    text += sample("videos_total", "outcome=\"failed\"", static_cast<double>(gauges.videos_failed));
    text += heading("video_cpu_seconds_total", "counter", "Processor time of the videos made or failed.");
    text += sample("video_cpu_seconds_total", "", gauges.video_cpu_seconds);
    text += heading("video_queue_depth", "gauge", "Videos waiting for the renderer.");
    text += sample("video_queue_depth", "", gauges.videos_waiting);
    text += heading("video_rendering", "gauge", "1 while the renderer makes a video.");
    // The flag is written as 1 or 0.
    text += sample("video_rendering", "", gauges.video_making ? 1 : 0);
    text += heading("video_cache_bytes", "gauge", "Bytes of the videos kept.");
    text += sample("video_cache_bytes", "", static_cast<double>(gauges.video_cache_bytes));
    text += heading("video_cache_files", "gauge", "Videos kept.");
    text += sample("video_cache_files", "", static_cast<double>(gauges.video_cache_files));
    return text;
}
