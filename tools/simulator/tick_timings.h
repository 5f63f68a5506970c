#pragma once

#include <chrono>
#include <cstdio>
#include <vector>

// Per-tick durations in microseconds, summarised as median, 99th percentile
// and maximum.
class TickTimings {
public:
    void add(std::chrono::steady_clock::duration elapsed)
    {
        samples_.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }
    void print_json(std::FILE* out) const;

private:
    std::vector<double> samples_;
};
