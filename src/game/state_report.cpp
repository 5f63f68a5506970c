/*
 * Folds the game's whole state into one 64-bit hash by feeding a StateHash, in a fixed sequence,
 * the game record, the player, each entity table through its own hash, the scroll positions and
 * the music's state. Alongside it, the same global records are listed as raw bytes, so a test can
 * alter each word and see whether the checksum moves, and the live slots of every entity table are
 * counted.
 */
#include "game/state_report.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "core/state_hash.h"
#include "core/tile_map.h"
#include "display/backdrop_scroll.h"
#include "game/entity_tables.h"
#include "sound/ambience.h"

namespace {

void hash_game_state(StateHash& h)
{
    h.add(game.score);
    h.add(game.stage);
    h.add(game.start_stage);
    h.add(game.difficulty);
    h.add(game.stage_complete_timer);
    h.add(game.game_over_timer);
    h.add(game.stage_intro_timer);
    h.add(game.tick_count);
    h.add(game.high_scores);
    h.add(game.new_high_score);
    // Only a practice game counts it, so an ordinary game's checksums are
    // what they were before practice existed.
    if (game.practice_boss != NO_PRACTICE)
        h.add(game.practice_boss);
}

void hash_player(StateHash& h)
{
    const Player& p = player;
    // int{p.alive} gives the list a single element type, so every field listed here goes through
    // the same int add.
    for (int value : {int{p.alive}, p.x, p.y, p.primary_delay, p.secondary_delay, p.swap_timer, p.swap_target,
                      p.side, p.charge, p.autofire, p.autofire_debounce, p.beam_hold, p.beam_hold_previous,
                      p.aimed_shot_timer, p.twin_timer, p.alternate_gun, p.lightning_timer, p.tilt,
                      p.entry_timer, p.invulnerable, p.lives})
        h.add(value);
    h.add(p.weapon_power);
    h.add(p.weapon_kind);
    // The bindings are hashed by index, one value per action, up to KEY_BINDING_COUNT.
    for (int i = 0; i < KEY_BINDING_COUNT; i++)
        h.add(binding_at(bindings, i));
}

void hash_ambience(StateHash& h)
{
    h.add(track_pattern);
    h.add(track_step);
    h.add(track_wait);
    h.add(track_transpose);
    h.add(track_volume);
    h.add(track_chance);
    h.add(track_sample);
    for (int value : {song_row, improvising, key_shift, repeats_left})
        h.add(value);
}

// Where the backdrops and the tile layer have scrolled to.
void hash_scroll(StateHash& h)
{
    for (int value : {background_scroll, small_grid_scroll, large_grid_sway, small_grid_sway, tile_row, tile_offset})
        h.add(value);
}

// Lists the globals the hash functions above read, the entity tables aside; a global hashed above
// but missing here goes unchanged by the byte test, so a field of it that its hash forgets would
// not be found.
const HashedRecord records[] = {
    {"game", record_bytes(game)},
    {"player", record_bytes(player)},
    {"bindings", record_bytes(bindings)},
    {"background_scroll", record_bytes(background_scroll)},
    {"small_grid_scroll", record_bytes(small_grid_scroll)},
    {"large_grid_sway", record_bytes(large_grid_sway)},
    {"small_grid_sway", record_bytes(small_grid_sway)},
    {"tile_row", record_bytes(tile_row)},
    {"tile_offset", record_bytes(tile_offset)},
    {"track_pattern", record_bytes(track_pattern)},
    {"track_step", record_bytes(track_step)},
    {"track_wait", record_bytes(track_wait)},
    {"track_transpose", record_bytes(track_transpose)},
    {"track_volume", record_bytes(track_volume)},
    {"track_chance", record_bytes(track_chance)},
    {"track_sample", record_bytes(track_sample)},
    {"song_row", record_bytes(song_row)},
    {"improvising", record_bytes(improvising)},
    {"key_shift", record_bytes(key_shift)},
    {"repeats_left", record_bytes(repeats_left)},
};

} // namespace

const std::span<const HashedRecord> hashed_records = records;

uint64_t state_checksum()
{
    // The calls below keep this sequence, since runs are compared tick for tick and must hash
    // their state alike.
    StateHash h;
    hash_game_state(h);
    hash_player(h);
    // Each table hashes itself, in the order entity_tables lists them.
    for (const EntityTable* table : entity_tables)
        table->hash(h);
    hash_scroll(h);
    hash_ambience(h);
    return h.value();
}

std::vector<TableCount> live_table_counts()
{
    std::vector<TableCount> counts;
    // One entry per table, in entity_tables order, with the count its live() reports.
    for (const EntityTable* table : entity_tables)
        counts.push_back({table->name, table->live()});
    return counts;
}
