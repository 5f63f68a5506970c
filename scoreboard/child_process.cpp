/*
 * Spawns a program on pipes and sets its kernel limits; then one poll loop writes its input and
 * reads its output until the output closes, the deadline passes or the wait is abandoned. The
 * child is then killed if needed and reaped with wait4 for its status and CPU time. The last two
 * functions serve the child's side.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <optional>

extern char** environ;

namespace {

// Owns both ends and closes them on destruction; O_CLOEXEC keeps the ends from reaching any
// spawned program except through the dup2 copies.
struct Pipe {
    int read = -1;
    int write = -1;

    bool open() { return pipe2(&read, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        close_read();
        close_write();
    }
    void close_read()
    {
        if (read >= 0)
            close(read);
        read = -1;
    }
    void close_write()
    {
        if (write >= 0)
            close(write);
        write = -1;
    }
};

// How often a wait looks whether it was abandoned.
constexpr int ABANDON_LOOK_MS = 100;

int milliseconds_until(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool abandoned(const ChildWait& wait)
{
    return wait.abandon && wait.abandon->load();
}

// Soft and hard limits are equal, so the child cannot raise its own; a failing prlimit is not
// reported.
void set_limit(pid_t pid, __rlimit_resource resource, uint64_t value)
{
    if (value == 0)
        return;
    const rlimit limit{value, value};
    prlimit(pid, resource, &limit, nullptr);
}

double seconds_of(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

std::optional<pid_t> spawn_with_pipes(const std::string& program, const std::vector<std::string>& arguments,
                                      Pipe& input, Pipe& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The dup2 copies drop the close-on-exec flag, so these two ends survive the exec as standard
    // input and output.
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    // The listening socket and every connection stay with the server.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child starts with no signal blocked or ignored, whatever the
    // server's threads block or ignore.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t every;
    sigemptyset(&none);
    sigfillset(&every);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &every);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return std::nullopt;
    return pid;
}

} // namespace

ChildRun run_child(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                   ChildWait wait, ChildLimits limits)
{
    ChildRun run;
    Pipe to_child;
    Pipe from_child;
    if (!to_child.open() || !from_child.open())
        return run;
    const std::optional<pid_t> pid = spawn_with_pipes(program, arguments, to_child, from_child);
    // Closing the child's ends here lets each side see end-of-file when the other is done.
    to_child.close_read();
    from_child.close_write();
    if (!pid)
        return run;
    // Before a byte of input is written: the child waits for it.
    set_limit(*pid, RLIMIT_CPU, limits.cpu_seconds);
    set_limit(*pid, RLIMIT_AS, limits.address_space_bytes);
    set_limit(*pid, RLIMIT_FSIZE, limits.file_bytes);
    // Nonblocking ends let a short write or read return at once instead of holding the loop past
    // the deadline.
    fcntl(to_child.write, F_SETFL, O_NONBLOCK);
    fcntl(from_child.read, F_SETFL, O_NONBLOCK);

    size_t written = 0;
    if (input.empty())
        to_child.close_write();
    while (from_child.read >= 0 && !(run.abandoned = abandoned(wait))) {
        const int left = milliseconds_until(wait.deadline);
        if (left == 0)
            break;
        pollfd watched[2] = {{from_child.read, POLLIN, 0}, {to_child.write, POLLOUT, 0}};
        // With an abandon flag, poll wakes at least every 100 ms to look at it: 5000 ms left still
        // sleeps only 100.
        const int ready = poll(watched, to_child.write >= 0 ? 2 : 1, wait.abandon ? std::min(left, ABANDON_LOOK_MS) : left);
        if (ready == 0)
            continue;
        if (ready < 0 && errno != EINTR)
            break;
        if (to_child.write >= 0 && watched[1].revents) {
            const ssize_t n = ::write(to_child.write, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            // A failing write other than EAGAIN stops the input; once closed, the pipe leaves the
            // poll set.
            if (n < 0 && errno != EAGAIN)
                to_child.close_write();
            if (written == input.size())
                to_child.close_write();
        }
        // A read of 0 is end-of-file; that, or an error other than EAGAIN, closes the output and
        // ends the loop.
        if (watched[0].revents) {
            char chunk[4096];
            const ssize_t n = ::read(from_child.read, chunk, sizeof chunk);
            if (n > 0)
                run.output.append(chunk, static_cast<size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                from_child.close_read();
        }
    }
    // Still open at the deadline: the child has run out of time.
    run.timed_out = from_child.read >= 0 && !run.abandoned;
    // Only a child whose output is still open is killed; otherwise wait4 waits for it to exit.
    if (from_child.read >= 0)
        kill(*pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(*pid, &status, 0, &usage);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    return run;
}

bool tied_to_server()
{
    // PR_SET_PDEATHSIG has the kernel kill this process when its parent ends; a parent of 1 means
    // the server was already gone before that call.
    return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() != 1;
}

std::string standard_input(size_t most)
{
    std::string bytes;
    char chunk[65536];
    size_t got = 0;
    // Stops once the size passes most, keeping up to one chunk beyond it: with most 100, the first
    // full read already ends it.
    while (bytes.size() <= most && (got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
        bytes.append(chunk, got);
    return bytes;
}
