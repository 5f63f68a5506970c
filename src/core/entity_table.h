#pragma once

#include "core/state_hash.h"

#include <cstddef>
#include <span>

// A table's records, both sides, as raw bytes: what a test changes word by
// word to show that no field escapes the hash.
struct RecordBytes {
    std::span<std::byte> bytes;
    size_t record_size;
};

// One entity table as the game's set-up, its checksum and the simulator's
// counts see it. Each table defines its entry beside its record; the game
// lists every entry once.
struct EntityTable {
    const char* name;
    // Frees every slot; draws nothing from the random sequence.
    void (*clear)();
    // Adds every slot, free or not, field by field.
    void (*hash)(StateHash&);
    int (*live)();
    RecordBytes records;
};
