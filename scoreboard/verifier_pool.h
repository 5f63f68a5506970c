#pragma once

#include "child_process.h"
#include "refusal.h"
#include "verifier.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

using Verdict = std::variant<Refusal, VerifiedGame>;
// Hears a verification's verdict, on the worker that played it; the first
// to have asked is told the processor time it cost, the others 0.
using VerdictTaker = std::function<void(const Verdict& verdict, double cpu_seconds)>;

struct VerifierSettings {
    // The server's own program, which verifies in a hidden mode.
    std::string program;
    int workers = 2;
    // Replays waiting or being played; more are turned away.
    int capacity = 32;
    std::chrono::seconds time_limit{120};
    ChildLimits limits;
};

enum class Admission {
    QUEUED,
    // The same game waits or plays already: its verdict is shared.
    JOINED,
    FULL,
    STOPPING,
};

// A fixed number of workers, each playing one replay at a time in a child
// process of the server's own program, and a bounded number of replays
// waiting or being played: past it, a submission is turned away at once.
// Copies of one game are played once.
class VerifierPool {
public:
    explicit VerifierPool(VerifierSettings settings);
    // Stops at once, as stop() with no grace.
    ~VerifierPool();
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

    // `taker` hears the verdict of the game under `key` unless it is not
    // admitted.
    Admission submit(const std::string& key, std::string replay, VerdictTaker taker);
    // Refuses what waits, lets what plays finish within `grace` and then
    // kills it; every taker has heard when it returns.
    void stop(std::chrono::seconds grace);

    int waiting();
    int playing();

private:
    struct Job {
        std::string key;
        std::string replay;
        std::vector<VerdictTaker> takers;
    };

    void work();
    void verify(Job& job);
    Verdict verdict_of(const ChildRun& run) const;

    const VerifierSettings settings_;
    std::mutex mutex_;
    std::condition_variable job_ready_;
    std::condition_variable job_done_;
    std::deque<std::shared_ptr<Job>> waiting_;
    // Waiting and playing, by key.
    std::unordered_map<std::string, std::shared_ptr<Job>> taken_;
    int playing_ = 0;
    bool stopping_ = false;
    std::atomic<bool> abandon_{false};
    std::vector<std::thread> workers_;
};
