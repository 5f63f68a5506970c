#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// A program run to its end with the given input, or stopped at a deadline.
struct ChildRun {
    std::string output;
    // Killed at the deadline.
    bool timed_out = false;
    // Its exit status, or -1 when it was not started or did not exit.
    int exit_status = -1;
};

// Starts `program` with `arguments` alone (no shell), writes `input` to its
// standard input and reads its standard output until it exits; at
// `deadline` it is killed. Only the three standard streams reach it.
ChildRun run_child(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                   std::chrono::steady_clock::time_point deadline);
