#pragma once

#include "refusal.h"
#include "verifier.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

using Verdict = std::variant<Refusal, VerifiedGame>;

// A fixed number of workers, each playing one replay at a time in a child
// process of the server's own program, and a bounded number of submissions
// waiting or being played: past it, a submission is turned away at once.
class VerifierPool {
public:
    VerifierPool(std::string program, int workers, int capacity, std::chrono::seconds time_limit);
    // Lets the workers finish what they play and refuses what still waits.
    ~VerifierPool();
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

    // The verdict to wait for, or nothing when the pool is full.
    std::optional<std::future<Verdict>> submit(std::string replay);

private:
    struct Job {
        std::string replay;
        std::promise<Verdict> verdict;
    };

    void work();
    Verdict verify(const std::string& replay) const;

    const std::string program_;
    const int capacity_;
    const std::chrono::seconds time_limit_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<Job> jobs_;
    // Waiting and being played.
    int taken_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
