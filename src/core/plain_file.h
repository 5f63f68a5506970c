#pragma once

#include <cstdint>
#include <cstdio>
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

// The same look before a file is read some other way (a picture's header,
// the font datafile): `file` is open for reading only when it is a plain
// file, found out at once whatever lies there.
struct PlainFileOpening {
    FILE* file = nullptr;
    std::string problem;
    bool missing = false;
    uint64_t size = 0;
};

PlainFileOpening open_plain_file(const std::string& path);
