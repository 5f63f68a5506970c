/*
 * Runs programs from tests with extra environment variables and an optional working directory.
 * spawn starts a program and returns its pid. wait_for_exit polls it up to a deadline, and
 * kill_and_reap ends it. run_and_capture collects standard output, and run_to_end collects both
 * streams and the status. Statuses are decoded the same way everywhere: the exit code, or 128 plus
 * the signal. A Subprocess pid of -1 marks a reaped process.
 */
#include "subprocess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void exec_child(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment)
{
    // setenv runs only in the forked child, so the parent's environment is unchanged. The value is
    // everything after the first '=', so "A=b=c" sets A to "b=c".
    for (const std::string& assignment : extra_environment) {
        const size_t equals = assignment.find('=');
        setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execvp searches PATH when argv[0] has no slash. Exit code 127 marks a failed exec, as shells
    // report it.
    execvp(args[0], args.data());
    _exit(127);
}

int decode_status(int status)
{
    // For example, a child killed by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

Subprocess spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment,
                 const std::string& working_directory)
{
    const int pid = fork();
    if (pid == 0) {
        // Exit code 126 marks a failed chdir, kept apart from 127 for a failed exec.
        if (!working_directory.empty() && chdir(working_directory.c_str()) != 0)
            _exit(126);
        exec_child(argv, extra_environment);
    }
    return Subprocess{pid};
}

std::optional<int> wait_for_exit(Subprocess& process, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // Clearing pid after the reap makes a later kill_and_reap or wait do nothing.
        if (process.pid > 0 && waitpid(process.pid, &status, WNOHANG) == process.pid) {
            process.pid = -1;
            return decode_status(status);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void kill_and_reap(Subprocess& process)
{
    if (process.pid <= 0)
        return;
    kill(process.pid, SIGKILL);
    int status = 0;
    // The blocking waitpid reaps the child so it does not stay a zombie.
    waitpid(process.pid, &status, 0);
    process.pid = -1;
}

std::string run_and_capture(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    const int pid = fork();
    if (pid == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        exec_child(argv, extra_environment);
    }
    close(pipe_ends[1]);
    std::string output;
    char buffer[65536];
    // Output is read until end of file and the child is reaped afterwards. Its exit status is not
    // returned.
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return output;
}

FinishedRun run_to_end(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment,
                       const std::string& working_directory)
{
    // Standard error goes to a file, so that neither stream's pipe can fill
    // while the other is read.
    std::string err_path = (std::filesystem::temp_directory_path() / "vt-stderr-XXXXXX").string();
    const int err_file = mkstemp(err_path.data());
    if (err_file < 0)
        return {"", "", -1};
    // The file's name is removed at once. The open descriptor, shared with the child through dup2,
    // keeps the data until it is closed.
    std::remove(err_path.c_str());
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        close(err_file);
        return {"", "", -1};
    }
    const int pid = fork();
    if (pid == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        dup2(err_file, STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        close(err_file);
        if (!working_directory.empty() && chdir(working_directory.c_str()) != 0)
            _exit(127);
        exec_child(argv, extra_environment);
    }
    close(pipe_ends[1]);
    FinishedRun run;
    char buffer[65536];
    // Standard output is drained before waitpid, so a child writing more than the pipe holds
    // cannot block forever.
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = decode_status(status);
    // Parent and child share one file offset, which the child's writes moved to the end. Rewinding
    // is needed before reading the file back.
    lseek(err_file, 0, SEEK_SET);
    for (ssize_t n; (n = read(err_file, buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<size_t>(n));
    close(err_file);
    return run;
}
