/*
 * Collects (tick, checksum) pairs in call order and writes each as a decimal tick and 16
 * zero-padded hex digits.
 */
#include "state_trace.h"

#include <cinttypes>
#include <cstdio>

void StateTrace::add(int tick, uint64_t checksum)
{
    lines_.emplace_back(tick, checksum);
}

void StateTrace::finish(int tick, uint64_t checksum)
{
    // Skips a tick already added because it was due, so no line repeats.
    if (lines_.empty() || lines_.back().first != tick)
        add(tick, checksum);
}

bool StateTrace::save(const std::string& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    for (const auto& [tick, checksum] : lines_)
        std::fprintf(file, "%d %016" PRIx64 "\n", tick, checksum);
    return std::fclose(file) == 0;
}
