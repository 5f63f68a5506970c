#include "projectiles/seekers.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/slot_tables.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/target_distances.h"
#include "projectiles/clouds.h"

#include <cmath>

Seeker seekers[SIDE_COUNT][SEEKER_SLOTS];

namespace {

constexpr int LAUNCH_DISTANCE = 5000;
constexpr int LAUNCH_SPEED = 5000;
constexpr int LAUNCH_PUFF_SPEED = 1000;
constexpr int FUEL_TICKS = 160;
// Constant thrust against 5% drag: the speed tends to about 11.4 pixels a
// tick.
constexpr int THRUST = 600;
constexpr int DRAG_PERCENT = 95;
constexpr int TURN_STEP = 130;
constexpr int TRAIL_LIFE = 11;
// A seeker without a target looks for one every fifth tick.
constexpr int SEARCH_INTERVAL = 5;

void explode_in_smoke(int side, const Seeker& s)
{
    const int life = 30 + random_below(5);
    create_cloud(side, CL_SMOKE, 0, s.x, s.y, 0, 0, life);
}

// Inside the enemy's square and within its half size of its centre: a
// circle, so a corner of the square is a miss.
bool strikes(const Seeker& s, const Enemy& e)
{
    const int size = enemy_types[e.type].size;
    return e.x - size <= s.x && s.x <= e.x + size && e.y - size <= s.y && s.y <= e.y + size
        && std::hypot(static_cast<double>(s.y - e.y), static_cast<double>(s.x - e.x)) <= size;
}

void hash_seekers(StateHash& h)
{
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
    const int puff_life = 25 + random_below(8);
    create_cloud(side, CL_DRIFT, 0, s.x, s.y, angle_x(angle, LAUNCH_PUFF_SPEED), angle_y(angle, LAUNCH_PUFF_SPEED),
                 puff_life);
    s.angle = angle;
    s.x_speed = angle_x(angle, LAUNCH_SPEED);
    s.y_speed = angle_y(angle, LAUNCH_SPEED);
    s.target = target;
    s.timer = FUEL_TICKS;
}

void run_seeker(int side, int slot)
{
    Seeker& s = seekers[side][slot];
    const int old_x = s.x;
    const int old_y = s.y;
    if (s.target == NO_TARGET && s.timer % SEARCH_INTERVAL == 0)
        seeker_find_target(side, slot);
    // Without a target it curls back towards the ship.
    int aim_x = player.x;
    int aim_y = player.y;
    if (s.target != NO_TARGET) {
        aim_x = enemies[side][s.target].x;
        aim_y = enemies[side][s.target].y;
    }
    s.x_speed += angle_x(s.angle, THRUST);
    s.y_speed += angle_y(s.angle, THRUST);
    s.x += s.x_speed;
    s.y += s.y_speed;
    s.x_speed = s.x_speed * DRAG_PERCENT / 100;
    s.y_speed = s.y_speed * DRAG_PERCENT / 100;
    const int trail = create_cloud(side, CL_TRAIL, 0, s.x, s.y, 0, 0, TRAIL_LIFE);
    if (trail != -1) {
        clouds[side][trail].x2 = old_x;
        clouds[side][trail].y2 = old_y;
    }
    s.angle = turn_towards_xy(s.x, s.y, aim_x, aim_y, s.angle, TURN_STEP);
    s.timer--;
    if (!seeker_hits_enemy(side, slot) && s.timer < 1) {
        // Out of fuel.
        explode_in_smoke(side, s);
        remove_seeker(side, slot);
    }
}

void seeker_find_target(int side, int slot)
{
    Seeker& s = seekers[side][slot];
    if (measure_distances(side, s.x, s.y) == 0)
        return;
    const int nearest = nearest_measured_enemy(side);
    if (nearest != -1)
        s.target = nearest;
}

int seeker_hits_enemy(int side, int slot)
{
    const Seeker& s = seekers[side][slot];
    for (int enemy = 0; enemy < ENEMY_SLOTS; enemy++) {
        const Enemy& e = enemies[side][enemy];
        if (e.type == ENEMY_NONE || !strikes(s, e))
            continue;
        hit_enemy_with_blast(side, enemy);
        explode_in_smoke(side, s);
        remove_seeker(side, slot);
        return 1;
    }
    return 0;
}

void remove_seeker(int side, int slot)
{
    seekers[side][slot].active = 0;
}

void clear_seekers()
{
    free_all_slots(seekers);
}

const EntityTable seeker_table = {
    "seekers", clear_seekers, hash_seekers, [] { return live_slots(seekers); }, table_bytes(seekers),
};
