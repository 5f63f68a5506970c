#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A program run to its end with the given input, or stopped at a deadline.
struct ChildRun {
    std::string output;
    // Killed at the deadline.
    bool timed_out = false;
    // Killed because its caller gave up on it.
    bool abandoned = false;
    // Its exit status, or -1 when it was not started or did not exit.
    int exit_status = -1;
    // The signal that ended it, or 0.
    int signal = 0;
    // The processor time it used, its own and the kernel's on its behalf.
    double cpu_seconds = 0;
};

// What the kernel lets the child take; 0 for no limit.
struct ChildLimits {
    uint64_t cpu_seconds = 0;
    uint64_t address_space_bytes = 0;
    // The largest file it may write: past it SIGXFSZ ends it.
    uint64_t file_bytes = 0;
};

// Until the deadline, unless `abandon` is set first.
struct ChildWait {
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* abandon = nullptr;
};

// Starts `program` with `arguments` alone (no shell), writes `input` to its
// standard input and reads its standard output until it exits; at
// the deadline, or once abandoned, it is killed. Only the three standard
// streams reach it, and it runs under `limits` from before it reads a byte.
ChildRun run_child(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                   ChildWait wait, ChildLimits limits = {});

// In the child, first: it outlives no server, and one that lost its server
// while starting finds itself adopted and goes.
bool tied_to_server();

// In the child: its standard input to the end, or a byte past `most` once
// it has more.
std::string standard_input(size_t most);
