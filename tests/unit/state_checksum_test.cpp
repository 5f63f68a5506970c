// The state checksum sees every field of every entity table and of every
// other record it covers: a field that a hash forgot would let two
// different games compare equal.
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

// Changes each word of `bytes` from `first` on, record_size bytes, in turn,
// and expects the checksum to move each time and to come back after.
void expect_every_word_counts(const char* name, std::byte* first, size_t record_size, size_t index)
{
    ASSERT_EQ(record_size % sizeof(uint32_t), 0u) << name;
    const uint64_t before = state_checksum();
    for (size_t offset = 0; offset < record_size; offset += sizeof(uint32_t)) {
        std::byte* word = first + offset;
        uint32_t value;
        std::memcpy(&value, word, sizeof value);
        const uint32_t changed = value ^ EVERY_BYTE;
        std::memcpy(word, &changed, sizeof changed);
        EXPECT_NE(state_checksum(), before) << name << ": the word at byte " << offset << " of record " << index;
        std::memcpy(word, &value, sizeof value);
    }
    EXPECT_EQ(state_checksum(), before) << name << " was not restored";
}

TEST(StateChecksum, EveryWordOfEveryTableRecordCounts)
{
    for (const EntityTable* table : entity_tables) {
        table->clear();
        const RecordBytes records = table->records;
        // The first record and the last: in a table of both sides, the
        // last is side 1's.
        const size_t last = records.bytes.size() / records.record_size - 1;
        for (size_t index : last == 0 ? std::vector<size_t>{0} : std::vector<size_t>{0, last})
            expect_every_word_counts(table->name, records.bytes.data() + index * records.record_size,
                                     records.record_size, index);
    }
}

TEST(StateChecksum, EveryWordOfTheGameThePlayerTheScrollAndTheMusicCounts)
{
    for (const HashedRecord& record : hashed_records)
        for (size_t index = 0; index < record.bytes.bytes.size() / record.bytes.record_size; index++)
            expect_every_word_counts(record.name, record.bytes.bytes.data() + index * record.bytes.record_size,
                                     record.bytes.record_size, index);
}

} // namespace
