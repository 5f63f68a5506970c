/*
 * Plays submitted replays through a bounded queue and a fixed set of worker threads: submit queues
 * a job holding a promise, a worker takes it, plays it in a child process of the server's own
 * program and fulfils the promise with the parsed verdict. One mutex guards the queue, the count
 * of jobs taken and the stopping flag.
 */
#include "verifier_pool.h"

#include "child_process.h"
#include "server_options.h"

VerifierPool::VerifierPool(std::string program, int workers, int capacity, std::chrono::seconds time_limit)
    : program_(std::move(program)), capacity_(capacity), time_limit_(time_limit)
{
    for (int i = 0; i < workers; i++)
        workers_.emplace_back([this] { work(); });
}

VerifierPool::~VerifierPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    for (Job& job : jobs_)
        job.verdict.set_value(Refusal{STATUS_BUSY, "the server is stopping", 1});
}

std::optional<std::future<Verdict>> VerifierPool::submit(std::string replay)
{
    std::future<Verdict> verdict;
    {
        std::lock_guard lock(mutex_);
        // taken_ counts queued and playing jobs together, so with capacity 4 and four jobs in
        // either state the fifth submission is turned away.
        if (stopping_ || taken_ >= capacity_)
            return std::nullopt;
        taken_++;
        jobs_.push_back(Job{std::move(replay), {}});
        verdict = jobs_.back().verdict.get_future();
    }
    waiting_.notify_one();
    return verdict;
}

void VerifierPool::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            waiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Once stopping, a worker leaves even with jobs still queued; the destructor refuses
            // those after every worker has joined.
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.verdict.set_value(verify(job.replay));
        // The slot is freed only after the verdict is set, so a job counts against capacity until
        // its answer exists.
        std::lock_guard lock(mutex_);
        taken_--;
    }
}

Verdict VerifierPool::verify(const std::string& replay) const
{
    // The deadline is fixed when the child starts, so a replay gets the whole time limit however
    // long it waited in the queue.
    const ChildRun run =
        run_child(program_, {VERIFIER_ARGUMENT}, replay, std::chrono::steady_clock::now() + time_limit_);
    if (run.timed_out)
        return Refusal{STATUS_BUSY,
                       "the replay took longer than the " + std::to_string(time_limit_.count()) +
                           " seconds this server gives one verification",
                       static_cast<int>(time_limit_.count())};
    if (run.exit_status != 0)
        return Refusal{STATUS_SERVER_FAULT, "the server could not play the replay"};
    return parse_verdict(run.output);
}
