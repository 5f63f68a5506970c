// The state checksum sees every field of every entity table: a field that a
// table's hash forgot would let two different games compare equal.
#include "game/entity_tables.h"
#include "game/state_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Flips the lowest bit of every byte, so every field the word overlaps
// changes, a one-byte flag included, and stays a valid value.
constexpr uint32_t EVERY_BYTE = 0x01010101u;

TEST(StateChecksum, EveryWordOfEveryTableRecordCounts)
{
    for (const EntityTable* table : entity_tables) {
        table->clear();
        const RecordBytes records = table->records;
        ASSERT_EQ(records.record_size % sizeof(uint32_t), 0u) << table->name;
        const uint64_t before = state_checksum();
        // The first record and the last: in a table of both sides, the
        // last is side 1's.
        const size_t last = records.bytes.size() - records.record_size;
        std::vector<size_t> probed{0};
        if (last != 0)
            probed.push_back(last);
        for (size_t first : probed) {
            for (size_t offset = 0; offset < records.record_size; offset += sizeof(uint32_t)) {
                std::byte* word = records.bytes.data() + first + offset;
                uint32_t value;
                std::memcpy(&value, word, sizeof value);
                const uint32_t changed = value ^ EVERY_BYTE;
                std::memcpy(word, &changed, sizeof changed);
                EXPECT_NE(state_checksum(), before) << table->name << ": the word at byte " << offset
                                                    << " of record " << first / records.record_size;
                std::memcpy(word, &value, sizeof value);
            }
        }
        EXPECT_EQ(state_checksum(), before) << table->name << " was not restored";
    }
}

} // namespace
