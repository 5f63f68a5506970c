/*
 * Makes videos of stored games one at a time on a single worker thread: ask() answers from what is
 * known or queues the replay, work() takes jobs in order, and make() runs the renderer child, then
 * keeps the result in the VideoCache or remembers the failure for a day. mutex_ guards the queue,
 * making_, the counts and the failure memory, and known() reads them all with it held. A game is
 * put in the cache or among the failures before making_ is cleared, so a request in between never
 * finds it nowhere.
 */
#include "video_renderer.h"

#include "render_child.h"
#include "request_log.h"
#include "server_options.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

// Failures kept, and for how long: a video that failed is not made again
// before then, whoever asks.
constexpr size_t FAILURES_KEPT = 1000;
constexpr auto FAILURES_KEPT_FOR = std::chrono::hours(24);
constexpr const char* MAKE_FAILED = "the server could not make this game's video";

std::string failure_key(int64_t id)
{
    return std::to_string(id);
}

} // namespace

VideoRenderer::VideoRenderer(RendererSettings settings, VideoCache& cache)
    : settings_(std::move(settings)), cache_(cache), failures_(FAILURES_KEPT, FAILURES_KEPT_FOR),
      worker_([this] { work(); })
{
}

VideoRenderer::~VideoRenderer()
{
    stop();
}

std::optional<VideoAnswer> VideoRenderer::known(int64_t id)
{
    if (stopping_)
        return VideoAnswer{VideoAnswer::STOPPING};
    if (std::shared_ptr<const ReadOnlyFile> file = cache_.open(id))
        return VideoAnswer{VideoAnswer::READY, std::move(file)};
    // The video being made counts once toward capacity and toward each queued game's position.
    const int making = making_ ? 1 : 0;
    if (making_ == id)
        return VideoAnswer{VideoAnswer::MAKING, nullptr, 0};
    const auto queued = std::find_if(waiting_.begin(), waiting_.end(), [id](const Job& job) { return job.id == id; });
    if (queued != waiting_.end())
        return VideoAnswer{VideoAnswer::MAKING, nullptr, making + static_cast<int>(queued - waiting_.begin())};
    if (const std::optional<Refusal> failure = failures_.recall(failure_key(id), RefusalMemory::Clock::now()))
        return VideoAnswer{VideoAnswer::FAILED, nullptr, 0, failure->reason};
    if (static_cast<int>(waiting_.size()) + making >= settings_.capacity)
        return VideoAnswer{VideoAnswer::FULL};
    // Nothing means the game is unknown and there is room to queue it.
    return std::nullopt;
}

VideoAnswer VideoRenderer::ask(int64_t id, const std::function<std::optional<std::string>()>& replay)
{
    {
        const std::lock_guard lock(mutex_);
        if (std::optional<VideoAnswer> answer = known(id))
            return *answer;
    }
    // The store is asked outside the lock; meanwhile another request may
    // have queued the same game.
    std::optional<std::string> bytes = replay();
    if (!bytes)
        return {VideoAnswer::NO_GAME};
    {
        const std::lock_guard lock(mutex_);
        // Checking again under this lock is what keeps two copies of one id out of the queue.
        if (std::optional<VideoAnswer> answer = known(id))
            return *answer;
        waiting_.push_back({id, std::move(*bytes)});
    }
    job_ready_.notify_one();
    const std::lock_guard lock(mutex_);
    // Asked once more to give the queue position; MAKING is the fallback when known() returns
    // nothing.
    return known(id).value_or(VideoAnswer{VideoAnswer::MAKING});
}

void VideoRenderer::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Queued games are dropped with no one to tell; askers see STOPPING from now on.
        waiting_.clear();
    }
    // Raised after the queue is emptied; run_child is handed this flag, so a video being made is
    // cut short rather than waited for.
    abandon_ = true;
    job_ready_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

VideoRenderer::Figures VideoRenderer::figures()
{
    const std::lock_guard lock(mutex_);
    Figures figures = counts_;
    figures.waiting = static_cast<int>(waiting_.size());
    figures.making = making_.has_value();
    return figures;
}

void VideoRenderer::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            job_ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_)
                return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
            // Set under the same lock as the pop, so known() never finds the game neither queued
            // nor being made.
            making_ = job.id;
        }
        make(job);
    }
}

void VideoRenderer::make(const Job& job)
{
    // The renderer writes to the unfinished path, and the cache's cap is handed on as a limit,
    // which problem_of reads back as SIGXFSZ.
    const ChildRun run =
        run_child(settings_.program, {RENDERER_ARGUMENT, cache_.unfinished_path(job.id)}, job.replay,
                  {std::chrono::steady_clock::now() + settings_.time_limit, &abandon_},
                  {static_cast<uint64_t>(settings_.time_limit.count()), settings_.address_space_bytes,
                   cache_.cap_bytes()});
    std::optional<std::string> problem = problem_of(run, job.id);
    // Kept or remembered before it stops being made, so that no request in
    // between finds it nowhere and queues it again.
    const std::lock_guard lock(mutex_);
    // keep() takes the cache's own mutex while this one is held, so that is the order the two
    // locks are taken in.
    if (problem) {
        cache_.discard(job.id);
    } else if ((problem = cache_.keep(job.id))) {
        std::fprintf(stderr, "vt_scoreboard: the video of game %lld is not kept: %s\n", static_cast<long long>(job.id),
                     problem->c_str());
    }
    // An abandoned run is neither counted, logged nor remembered, so it is not refused as failed
    // for a day.
    if (!run.abandoned) {
        if (problem)
            failures_.remember(failure_key(job.id), {STATUS_SERVER_FAULT, *problem}, RefusalMemory::Clock::now());
        (problem ? counts_.failed : counts_.made)++;
        counts_.cpu_seconds += run.cpu_seconds;
        write_log_line(video_line(job.id, !problem, run.cpu_seconds, std::time(nullptr)));
    }
    making_.reset();
}

// What the client is told; the log has the child's own words.
std::optional<std::string> VideoRenderer::problem_of(const ChildRun& run, int64_t id)
{
    // A stop for the server's end or the time limit is reported before any signal or exit status
    // is looked at.
    if (run.abandoned)
        return "the server is stopping";
    if (run.timed_out)
        return "making the video took longer than the " + std::to_string(settings_.time_limit.count()) +
               " seconds this server gives one";
    // Stopped as it wrote past what the cache keeps, not on to the disk's end.
    if (run.signal == SIGXFSZ)
        return "the video grew past " + cache_.cap_words();
    std::string problem;
    // Success needs exit 0 and output that video_made accepts; video_made also fills problem for
    // the log.
    if (run.exit_status == 0 && video_made(run.output, problem))
        return std::nullopt;
    std::fprintf(stderr, "vt_scoreboard: the renderer of game %lld: %s\n", static_cast<long long>(id),
                 run.exit_status == 0 ? problem.c_str() : "it ended without an answer");
    return MAKE_FAILED;
}
