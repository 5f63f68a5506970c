#include "subprocess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void exec_child(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment)
{
    for (const std::string& assignment : extra_environment) {
        const size_t equals = assignment.find('=');
        setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

int decode_status(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

Subprocess spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment,
                 const std::string& working_directory)
{
    const int pid = fork();
    if (pid == 0) {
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
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return output;
}
