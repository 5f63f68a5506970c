#include "player/seeker_flight.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "enemies/seeker_targets.h"
#include "projectiles/clouds.h"
#include "projectiles/seekers.h"

#include <cmath>

namespace {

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

} // namespace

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
