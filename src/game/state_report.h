#pragma once

#include "core/entity_table.h"

#include <cstdint>
#include <span>
#include <vector>

// A hash of the whole game state: every global record and table, always in
// the same order, so two runs can be compared tick for tick.
uint64_t state_checksum();

// Every record the checksum covers besides the entity tables, as raw bytes:
// a field added to one of them and forgotten by its hash is found by a test
// that changes each of their words.
struct HashedRecord {
    const char* name;
    RecordBytes bytes;
};
extern const std::span<const HashedRecord> hashed_records;

// How many slots of each entity table are in use.
struct TableCount {
    const char* name;
    int live;
};
std::vector<TableCount> live_table_counts();
