/*
 * Runs the current stage's table each tick. Each of the three channels counts down to its next
 * entry and takes it from the row and entry position all channels share. It then spawns that wave
 * one enemy per interval. Every take advances the shared position, so which channel gets which
 * entry follows from their timers, and no timer runs while a boss is active.
 */
#include "stages/stage_script.h"

#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_state.h"
#include "stages/formations.h"
#include "stages/wave_codes.h"
#include "stages/wave_entry.h"

#include <span>

WaveChannel wave_channels[WAVE_CHANNEL_COUNT];
int script_row;
int script_entry;
int script_flip;

namespace {

constexpr int EASY = 0;
constexpr int EASY_EXTRA_DELAY = 50;

const StageRow& current_row()
{
    return stage_tables[stage_row(game.stage)][script_row];
}

SideChoice flipped(SideChoice side)
{
    switch (side) {
    case SIDE_LEFT:
        return SIDE_RIGHT;
    case SIDE_RIGHT:
        return SIDE_LEFT;
    case SIDE_RANDOM:
        break;
    }
    return side;
}

// The entry index moves before it is read, so script_entry names the last entry taken. Leaving a
// row draws a new flip, and a row whose first entry is WAVE_END sends the script back to row 0,
// whose entry 0 is taken next.
void move_to_next_entry()
{
    script_entry++;
    if (script_entry < ENTRIES_PER_ROW)
        return;
    script_entry = 0;
    script_row++;
    if (current_row().entries[0].code == WAVE_END)
        script_row = 0;
    script_flip = random_below(2);
}

// The next spawn of a wave that is still coming in. A spawn that finds its
// side full is lost but still counts.
void spawn_next(WaveChannel& channel)
{
    if (channel.formation == FORMATION_LINE) {
        spawn_line(channel);
        channel.remaining = 0;
        channel.spawn_timer = 0;
        channel.type = ENEMY_NONE;
        return;
    }
    // Spawn points are read from index `remaining` downward: a wave of four uses indices 4, 3, 2
    // and 1, so a count must stay below WAVE_SPAWN_POINTS.
    const int i = channel.remaining;
    const int side = channel.spawn_side[i];
    const int slot =
        create_enemy(side, channel.type, channel.spawn_x[i], channel.spawn_y[i], WAVE_HEADING, 0, WAVE_FALL_SPEED);
    if (slot != -1)
        set_up_spawn(side, slot, channel);
    // This tick counts as the first of the interval.
    channel.spawn_timer = channel.spawn_interval - 1;
    channel.remaining--;
}

void run_wave(WaveChannel& channel)
{
    // A channel keeps its type after its last spawn, so busy_channels still counts it until it
    // takes its next entry.
    if (channel.type == ENEMY_NONE || channel.remaining == 0)
        return;
    if (channel.spawn_timer < 1)
        spawn_next(channel);
    else
        channel.spawn_timer--;
}

void clear_stage_script()
{
    for (WaveChannel& channel : wave_channels)
        channel = WaveChannel{};
    script_row = 0;
    script_entry = 0;
    script_flip = 0;
}

void hash_stage_script(StateHash& h)
{
    for (const WaveChannel& c : wave_channels) {
        h.add(c.type);
        for (int value : {c.remaining, c.spawn_timer, c.spawn_interval, c.next_wave_timer, c.mirror, c.route_hold})
            h.add(value);
        h.add(c.spawn_x);
        h.add(c.spawn_y);
        h.add(c.spawn_side);
        h.add(c.side_choice);
        h.add(c.formation);
        h.add(c.route_x);
        h.add(c.route_y);
    }
    for (int value : {script_row, script_entry, script_flip})
        h.add(value);
}

int busy_channels()
{
    int count = 0;
    for (const WaveChannel& channel : wave_channels)
        count += channel.type != ENEMY_NONE;
    return count;
}

} // namespace

void run_stage_script()
{
    // Everything stands still while a boss lives.
    if (boss.boss_active)
        return;
    for (WaveChannel& channel : wave_channels) {
        channel.next_wave_timer--;
        if (channel.next_wave_timer < 1) {
            // A wave still coming in is abandoned here.
            channel.type = ENEMY_NONE;
            start_next_wave(channel);
            // The delay is read from the row just moved to; after a wrap that is row 0, whose
            // delay is 10 ticks.
            channel.next_wave_timer = current_row().delay;
            if (game.difficulty == EASY)
                channel.next_wave_timer += EASY_EXTRA_DELAY;
        }
        run_wave(channel);
    }
}

void start_next_wave(WaveChannel& channel)
{
    channel.mirror = NO_MIRROR;
    move_to_next_entry();
    const StageRow& row = current_row();
    const WaveEntry& entry = row.entries[script_entry];
    if (entry.code == WAVE_NONE) {
        channel.remaining = 0;
        return;
    }
    // A flip of 1 swaps left and right for every entry of the row, and SIDE_RANDOM stays for the
    // formation to resolve.
    channel.side_choice = script_flip == 1 ? flipped(entry.side) : entry.side;
    const WaveKind& kind = wave_kinds[entry.code];
    // Boss types are checked first: the channel records the type with no spawns and the type's
    // spawner places the boss. Other types get their count and interval and have their spawn
    // points planned.
    if (const auto spawn_boss = enemy_types[kind.type].spawn_boss) {
        channel.type = kind.type;
        channel.remaining = 0;
        channel.formation = kind.formation;
        spawn_boss();
    } else if (kind.type != ENEMY_NONE) {
        channel.type = kind.type;
        channel.remaining = kind.count;
        channel.spawn_interval = kind.interval;
        channel.formation = kind.formation;
        plan_formation(channel);
    }
    // The first spawn waits a random number of ticks bounded by the row's start range, and
    // run_wave spawns once the timer is below 1.
    channel.spawn_timer = random_below(row.start_range);
}

void reset_stage_script()
{
    for (WaveChannel& channel : wave_channels)
        channel.type = ENEMY_NONE;
    script_row = 0;
    script_entry = 0;
    boss.boss_active = 0;
    script_flip = random_below(2);
}

const EntityTable stage_script_table = {
    "stage_script",
    clear_stage_script,
    hash_stage_script,
    busy_channels,
    record_bytes(wave_channels),
};
