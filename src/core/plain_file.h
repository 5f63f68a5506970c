#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the game reads from outside (its settings, a replay, a script) is
// read by this alone: only a plain file, never a pipe or a device that
// could keep it waiting or feed it without end, and never more than its
// limit, so every such file costs a bounded time.
struct PlainFileBytes {
    std::optional<std::string> bytes;
    // Why there are none, to follow the file's name: "it is not a plain
    // file". `missing` tells a file that is not there from one that failed.
    std::string problem;
    bool missing = false;
};

PlainFileBytes read_plain_file(const std::string& path, uint64_t max_bytes);
