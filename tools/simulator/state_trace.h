#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The state checksum after every 50th tick and after the last tick run, a
// "tick checksum" line each, so two runs of one replay can be compared and
// the first line that differs names where they parted.
class StateTrace {
public:
    static bool due(int tick) { return tick % INTERVAL == 0; }
    void add(int tick, uint64_t checksum);
    // The last tick run, unless it was due anyway.
    void finish(int tick, uint64_t checksum);
    bool save(const std::string& path) const;

private:
    static constexpr int INTERVAL = 50;
    std::vector<std::pair<int, uint64_t>> lines_;
};
