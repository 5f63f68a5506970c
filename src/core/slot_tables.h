#pragma once

#include "core/entity_table.h"
#include "core/world.h"

#include <cstddef>
#include <span>

// Every entity table is [side][slot] of records whose `type` 0 marks a free
// slot, or, for records without a type, whose `active` flag is 0; these are
// the operations they share.

template <typename Record>
bool slot_in_use(const Record& record)
{
    if constexpr (requires { record.active; })
        return record.active != 0;
    else
        return record.type != 0;
}

template <typename Record>
void free_slot(Record& record)
{
    if constexpr (requires { record.active; })
        record.active = 0;
    else
        record.type = {};
}

// The lowest free slot of one side, or -1 when all are taken.
template <typename Record, int SLOTS>
int lowest_free_slot(const Record (&side)[SLOTS])
{
    for (int slot = 0; slot < SLOTS; slot++)
        if (!slot_in_use(side[slot]))
            return slot;
    return -1;
}

template <typename Record, int SLOTS>
void free_all_slots(Record (&table)[SIDE_COUNT][SLOTS])
{
    for (auto& side : table)
        for (Record& record : side)
            free_slot(record);
}

template <typename Record, int SLOTS>
int live_slots(const Record (&table)[SIDE_COUNT][SLOTS])
{
    int count = 0;
    for (const auto& side : table)
        for (const Record& record : side)
            count += slot_in_use(record);
    return count;
}

// A table's records as raw bytes, for its entry in the table list.
template <typename Record, int SLOTS>
RecordBytes table_bytes(Record (&table)[SIDE_COUNT][SLOTS])
{
    return {std::as_writable_bytes(std::span(table)), sizeof(Record)};
}
