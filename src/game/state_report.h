#pragma once

#include <cstdint>
#include <vector>

// A hash of the whole game state: every global record and table, always in
// the same order, so two runs can be compared tick for tick.
uint64_t state_checksum();

// How many slots of each entity table are in use.
struct TableCount {
    const char* name;
    int live;
};
std::vector<TableCount> live_table_counts();
