/*
 * Sorts a copy of the samples and reads index share × (n − 1), rounded down: with 101 samples, p99
 * is index 99. With no samples, it prints zeros.
 */
#include "tick_timings.h"

#include <algorithm>

void TickTimings::print_json(std::FILE* out) const
{
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double share) {
        return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(share * (sorted.size() - 1))];
    };
    std::fprintf(out, "{\"median\": %.1f, \"p99\": %.1f, \"max\": %.1f}", at(0.5), at(0.99),
                 sorted.empty() ? 0.0 : sorted.back());
}
