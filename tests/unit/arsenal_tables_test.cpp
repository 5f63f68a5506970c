// The shots, seekers and capsules as the game's table list sees them: named,
// counted, cleared with the rest, and every field in the checksum.
#include "game/entity_tables.h"
#include "game/state_report.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Finds a table by its listed name; -1 means the table is not listed at all, which is distinct
// from a live count of 0.
int live_count(const char* name)
{
    for (const TableCount& table : live_table_counts())
        if (std::string(table.name) == name)
            return table.live;
    return -1;
}

// Changing any one field of the record changes the checksum.
template <typename Record>
void expect_every_field_hashed(Record& record)
{
    // The record is checked as a run of whole 32-bit words, so its size must divide evenly.
    static_assert(sizeof(Record) % sizeof(int32_t) == 0);
    const uint64_t before = state_checksum();
    for (size_t field = 0; field < sizeof(Record) / sizeof(int32_t); field++) {
        int32_t value;
        std::byte* where = reinterpret_cast<std::byte*>(&record) + field * sizeof(int32_t);
        std::memcpy(&value, where, sizeof value);
        // Flips bit 8 of one word at a time; every flip must change the checksum.
        const int32_t changed = value ^ 0x100;
        std::memcpy(where, &changed, sizeof changed);
        EXPECT_NE(state_checksum(), before) << "field " << field;
        // Restoring each word keeps every later field compared against the same baseline, and the
        // check after the loop confirms the restore.
        std::memcpy(where, &value, sizeof value);
    }
    EXPECT_EQ(state_checksum(), before);
}

TEST(ArsenalTables, AreListedCountedAndClearedWithTheRest)
{
    clear_entity_tables();
    create_player_bullet(1, PB_THIN, 0, 0, 0, SHOT_TIMER);
    create_player_bullet(0, PB_RING, 0, 0, 0, SHOT_TIMER);
    create_seeker(0, 0, NO_TARGET);
    create_pickup(1, 2, 0, 0);
    // Bullets on both sides add up in a single count.
    EXPECT_EQ(live_count("player_bullets"), 2);
    EXPECT_EQ(live_count("seekers"), 1);
    EXPECT_EQ(live_count("pickups"), 1);
    clear_entity_tables();
    EXPECT_EQ(live_count("player_bullets"), 0);
    EXPECT_EQ(live_count("seekers"), 0);
    EXPECT_EQ(live_count("pickups"), 0);
}

TEST(ArsenalTables, EveryFieldIsInTheChecksum)
{
    clear_entity_tables();
    expect_every_field_hashed(player_bullets[1][37]);
    expect_every_field_hashed(seekers[1][11]);
    expect_every_field_hashed(pickups[1][3]);
}

} // namespace
