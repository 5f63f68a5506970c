#pragma once

#include "child_process.h"
#include "read_only_file.h"
#include "refusal_memory.h"
#include "video_cache.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct RendererSettings {
    // The server's own program, which makes videos in a hidden mode.
    std::string program;
    // Videos waiting or being made; more are turned away.
    int capacity = 4;
    // Wall and processor time one video may take.
    std::chrono::seconds time_limit{1800};
    uint64_t address_space_bytes = 0;
};

// What asking for a video found.
struct VideoAnswer {
    enum State {
        READY,
        // Waiting or being made; `ahead` videos are made before it.
        MAKING,
        // A video of it failed lately: `problem` says why.
        FAILED,
        // As many videos wait as may.
        FULL,
        STOPPING,
        // The store has no such game.
        NO_GAME,
    };
    State state = NO_GAME;
    std::shared_ptr<const ReadOnlyFile> file{};
    int ahead = 0;
    std::string problem{};
};

// One video made at a time, in a child process of the server's own
// program apart from the verifiers, and a bounded queue of those asked
// for: asking again for one waiting or being made joins it. Each finished
// video goes to the cache; a failure is remembered for a while and given
// again, so a video that cannot be made is not tried on every request.
class VideoRenderer {
public:
    VideoRenderer(RendererSettings settings, VideoCache& cache);
    // Stops at once.
    ~VideoRenderer();
    VideoRenderer(const VideoRenderer&) = delete;
    VideoRenderer& operator=(const VideoRenderer&) = delete;

    // The video of `id`, or where it stands. Only when it is neither made,
    // nor on its way, nor failed is `replay` asked for the game's replay,
    // and the video queued.
    VideoAnswer ask(int64_t id, const std::function<std::optional<std::string>()>& replay);
    // Forgets what waits and kills the child making a video, whose
    // unfinished file it removes.
    void stop();

    struct Figures {
        int waiting = 0;
        bool making = false;
        uint64_t made = 0;
        uint64_t failed = 0;
        double cpu_seconds = 0;
    };
    Figures figures();
    VideoCache& cache() { return cache_; }

private:
    struct Job {
        int64_t id = 0;
        std::string replay;
    };

    // What is known of `id` without the store, under the lock.
    std::optional<VideoAnswer> known(int64_t id);
    void work();
    void make(const Job& job);
    std::optional<std::string> problem_of(const ChildRun& run, int64_t id);

    const RendererSettings settings_;
    VideoCache& cache_;
    RefusalMemory failures_;
    std::mutex mutex_;
    std::condition_variable job_ready_;
    std::deque<Job> waiting_;
    std::optional<int64_t> making_;
    bool stopping_ = false;
    std::atomic<bool> abandon_{false};
    Figures counts_;
    std::thread worker_;
};
