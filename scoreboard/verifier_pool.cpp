/*
 * Admits replays under one mutex into a queue and a by-key map, and lets a fixed set of worker
 * threads each pop a job, play it in a child process and hand the verdict to every taker of that
 * key. taken_ holds a job from submission until its last taker has heard, so capacity counts
 * waiting, playing and reporting jobs alike, and a duplicate joins its twin at any of those
 * stages. stop() drains the queue, waits up to the grace for playing_ to reach zero, then raises
 * abandon_ and joins the workers.
 */
#include "verifier_pool.h"

#include "server_options.h"

namespace {

constexpr int STOPPING_RETRY_SECONDS = 5;

Refusal stopping()
{
    return {STATUS_BUSY, "the server is stopping; try again later", STOPPING_RETRY_SECONDS};
}

} // namespace

VerifierPool::VerifierPool(VerifierSettings settings) : settings_(std::move(settings))
{
    for (int i = 0; i < settings_.workers; i++)
        workers_.emplace_back([this] { work(); });
}

VerifierPool::~VerifierPool()
{
    stop(std::chrono::seconds(0));
}

Admission VerifierPool::submit(const std::string& key, std::string replay, VerdictTaker taker)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return Admission::STOPPING;
        if (const auto found = taken_.find(key); found != taken_.end()) {
            found->second->takers.push_back(std::move(taker));
            return Admission::JOINED;
        }
        if (static_cast<int>(taken_.size()) >= settings_.capacity)
            return Admission::FULL;
        auto job = std::make_shared<Job>(Job{key, std::move(replay), {std::move(taker)}});
        taken_.emplace(key, job);
        waiting_.push_back(std::move(job));
    }
    // Notified after the lock is released, so the woken worker does not block on it at once.
    job_ready_.notify_one();
    return Admission::QUEUED;
}

void VerifierPool::stop(std::chrono::seconds grace)
{
    std::deque<std::shared_ptr<Job>> refused;
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        // Refused jobs leave taken_ too, so a later copy of the same game is not joined to a job
        // no worker will play.
        refused.swap(waiting_);
        for (const std::shared_ptr<Job>& job : refused)
            taken_.erase(job->key);
    }
    job_ready_.notify_all();
    for (const std::shared_ptr<Job>& job : refused)
        for (const VerdictTaker& taker : job->takers)
            taker(stopping(), 0);
    {
        std::unique_lock lock(mutex_);
        job_done_.wait_for(lock, grace, [this] { return playing_ == 0; });
    }
    // Raised only after the grace: run_child is handed this flag, and a run that reports itself
    // abandoned becomes the stopping refusal in verdict_of. Joining then waits for each worker to
    // finish telling its takers.
    abandon_ = true;
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
}

int VerifierPool::waiting()
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(waiting_.size());
}

int VerifierPool::playing()
{
    std::lock_guard lock(mutex_);
    return playing_;
}

void VerifierPool::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            job_ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_)
                return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
            // Counted under the same lock as the pop, so waiting() plus playing() never misses the
            // job in between.
            playing_++;
        }
        verify(*job);
    }
}

void VerifierPool::verify(Job& job)
{
    const ChildRun run = run_child(settings_.program, {VERIFIER_ARGUMENT}, job.replay,
                                   {std::chrono::steady_clock::now() + settings_.time_limit, &abandon_},
                                   settings_.limits);
    const Verdict verdict = verdict_of(run);
    // The verifier is free once its child is done; telling the takers is
    // the worker's bookkeeping.
    {
        std::lock_guard lock(mutex_);
        playing_--;
    }
    job_done_.notify_all();
    // The game stays taken while its takers hear the verdict, and the
    // first of them enters or remembers it: a copy that comes in the
    // meantime joins, and one that comes after finds the store's answer.
    double cost = run.cpu_seconds;
    // Each pass swaps the takers out, tells them without the lock and looks again; the key is
    // erased under the same lock that finds the list empty, so no taker joins after the last look.
    // With 3.2 CPU seconds, takers A and B, then C joining: A hears 3.2, B and C 0.
    for (;;) {
        std::vector<VerdictTaker> takers;
        {
            std::lock_guard lock(mutex_);
            if (job.takers.empty()) {
                taken_.erase(job.key);
                break;
            }
            takers.swap(job.takers);
        }
        for (const VerdictTaker& taker : takers) {
            taker(verdict, cost);
            cost = 0;
        }
    }
}

Verdict VerifierPool::verdict_of(const ChildRun& run) const
{
    if (run.abandoned)
        return stopping();
    // A time-out is BUSY with the limit as the retry: with 120 seconds the player is told to come
    // back in 120.
    if (run.timed_out)
        return Refusal{STATUS_BUSY,
                       "the replay took longer than the " + std::to_string(settings_.time_limit.count()) +
                           " seconds this server gives one verification",
                       static_cast<int>(settings_.time_limit.count())};
    if (run.exit_status != 0)
        return Refusal{STATUS_SERVER_FAULT, "the server could not play the replay"};
    return parse_verdict(run.output);
}
