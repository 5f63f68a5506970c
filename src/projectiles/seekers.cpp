/*
 * Holds each side's table of seekers and launches them from the ship. A launch takes the lowest
 * free slot and places the seeker LAUNCH_DISTANCE out from the player along its angle. It then
 * leaves a drifting cloud behind and starts the seeker at LAUNCH_SPEED with FUEL_TICKS of flight.
 * Removing or clearing a seeker only marks slots inactive. seeker_table gives set-up, hashing and
 * live counts access to the same array.
 */
#include "projectiles/seekers.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/slot_tables.h"
#include "projectiles/clouds.h"

Seeker seekers[SIDE_COUNT][SEEKER_SLOTS];

namespace {

constexpr int LAUNCH_DISTANCE = 5000;
constexpr int LAUNCH_SPEED = 5000;
constexpr int LAUNCH_PUFF_SPEED = 1000;
constexpr int FUEL_TICKS = 160;

void hash_seekers(StateHash& h)
{
    // Inactive slots are hashed with their leftover fields, as well as active ones.
    for (const auto& side : seekers)
        for (const Seeker& s : side)
            for (int value : {s.active, s.x, s.y, s.angle, s.x_speed, s.y_speed, s.target, s.timer})
                h.add(value);
}

} // namespace

void create_seeker(int side, int angle, int target)
{
    const int slot = lowest_free_slot(seekers[side]);
    if (slot == -1)
        return;
    Seeker& s = seekers[side][slot];
    s.active = 1;
    s.x = player.x + angle_x(angle, LAUNCH_DISTANCE);
    s.y = player.y + angle_y(angle, LAUNCH_DISTANCE);
    // The random draw comes only after a free slot is found, so a launch into a full table takes
    // no draw at all; the puff lives 25 plus random_below(8) ticks.
    const int puff_life = 25 + random_below(8);
    // The puff drifts along the launch angle at LAUNCH_PUFF_SPEED, a fifth of the seeker's own
    // launch speed (1000 against 5000).
    create_cloud(side, CL_DRIFT, 0, s.x, s.y, angle_x(angle, LAUNCH_PUFF_SPEED), angle_y(angle, LAUNCH_PUFF_SPEED),
                 puff_life);
    s.angle = angle;
    s.x_speed = angle_x(angle, LAUNCH_SPEED);
    s.y_speed = angle_y(angle, LAUNCH_SPEED);
    s.target = target;
    // Flight lasts FUEL_TICKS, 160 ticks, counted down in timer.
    s.timer = FUEL_TICKS;
}

void remove_seeker(int side, int slot)
{
    // Only the flag is cleared; position, speed and target stay in the slot and stay in the hash.
    seekers[side][slot].active = 0;
}

void clear_seekers()
{
    free_all_slots(seekers);
}

const EntityTable seeker_table = {
    "seekers", clear_seekers, hash_seekers, [] { return live_slots(seekers); }, table_bytes(seekers),
};
