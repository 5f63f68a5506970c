#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

// What the server has done since it started, for an operator's scraper:
// submissions by the status they were answered with, the processor time of
// each verification as a histogram, the requests turned away for their
// address's allowance, and the page's videos.
class ServiceMetrics {
public:
    void count_submission(int status);
    void count_verification(double cpu_seconds);
    void count_rate_limited();

    // What is true now, asked of the verifiers, the refusals and the store
    // when a scrape comes.
    struct Gauges {
        int waiting = 0;
        int playing = 0;
        size_t refusals_remembered = 0;
        // Games stored, by difficulty.
        std::map<int, int64_t> games;
        // The page's videos: made and failed since the start, with the
        // processor time they took; waiting and being made; and kept.
        uint64_t videos_made = 0;
        uint64_t videos_failed = 0;
        double video_cpu_seconds = 0;
        int videos_waiting = 0;
        bool video_making = false;
        uint64_t video_cache_bytes = 0;
        size_t video_cache_files = 0;
    };
    // The Prometheus text format, version 0.0.4.
    std::string text(const Gauges& gauges);

private:
    // Upper bounds of the histogram's buckets, in processor seconds: a
    // short game takes a fraction of a second, a whole one some seconds.
    static constexpr std::array<double, 8> VERIFICATION_BOUNDS{0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30};

    std::mutex mutex_;
    std::map<int, uint64_t> submissions_;
    std::array<uint64_t, VERIFICATION_BOUNDS.size()> verification_buckets_{};
    uint64_t verifications_ = 0;
    double verification_seconds_ = 0;
    std::atomic<uint64_t> rate_limited_{0};
};

// The type a scraper asks /metrics to answer in.
constexpr const char* METRICS_CONTENT_TYPE = "text/plain; version=0.0.4; charset=utf-8";
