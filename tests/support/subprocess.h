#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A child process started with its own arguments, environment additions and
// working directory.
struct Subprocess {
    int pid = -1;
};

Subprocess spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment,
                 const std::string& working_directory);
// The exit status, or nothing when the process is still running after
// `timeout` (a signal death reads as 128 + the signal).
std::optional<int> wait_for_exit(Subprocess& process, std::chrono::milliseconds timeout);
void kill_and_reap(Subprocess& process);
// What a program run to its end wrote on each stream, and its exit status.
struct FinishedRun {
    std::string out, err;
    int status = 0;
};

// Runs a command to its end in `working_directory` (the current one when
// empty), keeping both streams apart.
FinishedRun run_to_end(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment,
                       const std::string& working_directory = "");
// Runs a command to its end and returns what it wrote on stdout.
std::string run_and_capture(const std::vector<std::string>& argv, const std::vector<std::string>& extra_environment);
