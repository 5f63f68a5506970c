/*
 * Flies the small fighters through the waypoints that enter_route copies from their entry. Each
 * tick follow_route counts the fire timer down and fires at zero, beats the wings if it is given
 * any, and advances the step. A step is taken when the hold timer expires or the fighter reaches
 * the waypoint's grid cell. It then steers towards the current waypoint unless it is low on the
 * screen. Each advance re-arms the shot 30 ticks on, and fire_armed_shot parks the timer at 5000
 * so the fighter can't fire again before the next waypoint.
 */
#include "enemies/route_followers.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/flapper_wings.h"
#include "projectiles/clouds.h"

namespace {

// In the lowest 60 pixels the heading is kept.
constexpr int STEERING_FLOOR = 420000;
// Waypoints count as reached anywhere in their cell of this grid.
constexpr int WAYPOINT_CELL = 15000;
// A dart's shot waits for the first waypoint to arm it.
constexpr int DART_UNARMED = 3000;

// A waypoint index past the end of the route reads as the route's end.
int waypoint_x(const Enemy& e, int w)
{
    // Once step reaches ROUTE_LENGTH it reads as ROUTE_END, so follow_route stops advancing and
    // stops steering.
    return w < ROUTE_LENGTH ? e.path_x[w] : ROUTE_END;
}

void take_next_waypoint(Enemy& e)
{
    e.step_timer = e.path_hold;
    e.step++;
    e.fire_timer = SHOT_AFTER_WAYPOINT;
}

bool in_waypoint_cell(const Enemy& e, int w)
{
    // Integer division maps both points to cells. With 15000-wide cells, x 29999 and a waypoint at
    // 15000 share cell 1, but x 30000 does not.
    return e.x / WAYPOINT_CELL == e.path_x[w] / WAYPOINT_CELL && e.y / WAYPOINT_CELL == e.path_y[w] / WAYPOINT_CELL;
}

} // namespace

void follow_route(int side, int slot, void (*fire)(int side, int slot), const WingBeat* wings)
{
    Enemy& e = enemies[side][slot];
    e.fire_timer--;
    // A shot fires only on the tick the countdown reaches exactly zero.
    if (e.fire_timer == 0)
        fire(side, slot);
    if (wings)
        beat_wings(e, *wings);

    // A step is also taken when the hold timer has run out. The inner test keeps a finished route
    // from stepping past its end.
    if (e.step_timer < 1 || waypoint_x(e, e.step) == ROUTE_END) {
        if (waypoint_x(e, e.step) != ROUTE_END)
            take_next_waypoint(e);
    } else {
        e.step_timer--;
    }
    // This can advance a second time in the same tick if the fighter is already in the new
    // waypoint's cell.
    if (waypoint_x(e, e.step) != ROUTE_END && in_waypoint_cell(e, e.step))
        take_next_waypoint(e);

    const EnemyType& kind = enemy_types[e.type];
    // Past the last waypoint or below STEERING_FLOOR the heading is left alone, but the speed is
    // still rebuilt from it.
    if (waypoint_x(e, e.step) != ROUTE_END && e.y < STEERING_FLOOR)
        steer_towards(side, slot, e.path_x[e.step], e.path_y[e.step], kind.turn_rate);
    e.x_speed = angle_x(e.angle, kind.speed);
    e.y_speed = angle_y(e.angle, kind.speed);
    move_enemy(side, slot);
}

void fire_armed_shot(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    if (e.y < FIGHTER_FIRING_FLOOR) {
        const int life = 14 + random_below(5);
        create_cloud(side, CL_BURST, 0, e.x, e.y, e.x_speed, e.y_speed, life);
        fire_aimed_shot(side, slot);
    }
    // The shot is disarmed even when it was withheld below the floor, so it stays lost until the
    // next waypoint.
    e.fire_timer = SHOT_DISARMED;
}

void enter_route(Enemy& e, const EnemyEntry& entry)
{
    for (int i = 0; i < ROUTE_LENGTH; i++) {
        e.path_x[i] = entry.route_x[i];
        e.path_y[i] = entry.route_y[i];
    }
    e.step_timer = entry.hold;
    e.path_hold = entry.hold;
    e.step = 0;
}

void start_dart(Enemy& e)
{
    e.fire_timer = DART_UNARMED;
}

void run_route_follower(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, nullptr);
}
