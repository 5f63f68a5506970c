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

// A plain array of records, or one record, as raw bytes.
template <typename Record, size_t N>
RecordBytes record_bytes(Record (&records)[N])
{
    return {std::as_writable_bytes(std::span(records)), sizeof(Record)};
}

template <typename Record>
RecordBytes record_bytes(Record& record)
{
    return {std::as_writable_bytes(std::span(&record, 1)), sizeof(Record)};
}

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
