#include "enemies/route_followers.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

namespace {

// Nothing is fired from below the bottom edge.
constexpr int BOTTOM_EDGE = 480000;
// In the lowest 60 pixels the heading is kept.
constexpr int STEERING_FLOOR = 420000;
// Waypoints count as reached anywhere in their cell of this grid.
constexpr int WAYPOINT_CELL = 15000;
constexpr int GUNNER_SPREAD = 32;
constexpr int GUNNER_TAP_FREQ = 1400;
constexpr int GUNNER_TAP_VOLUME = 120;

struct WingBeat {
    int step;
    int fastest_fall;
    int fastest_rise;
};
constexpr WingBeat flapper_wings{15, -40, 90};
constexpr WingBeat twin_flapper_wings{35, -60, 150};

// A waypoint index past the end of the route reads as the route's end.
int waypoint_x(const Enemy& e, int w)
{
    return w < ROUTE_LENGTH ? e.path_x[w] : ROUTE_END;
}

void take_next_waypoint(Enemy& e)
{
    e.step_timer = e.path_hold;
    e.step++;
    e.fire_timer = SHOT_AFTER_WAYPOINT;
}

// The single armed shot of the small fighters, with a muzzle puff.
void fire_armed_shot(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    if (e.y < BOTTOM_EDGE) {
        const int life = 14 + random_below(5);
        create_cloud(side, CL_BURST, 0, e.x, e.y, e.x_speed, e.y_speed, life);
        fire_aimed_shot(side, slot);
    }
    e.fire_timer = SHOT_DISARMED;
}

// The flapper gunner's three arrows, heard even from below the playfield.
void fire_gunner_arrows(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    const int a = angle_to_player(side, slot);
    if (e.y < BOTTOM_EDGE)
        for (int angle : {a, a - GUNNER_SPREAD, a + GUNNER_SPREAD})
            create_arrow(side, e.x, e.y, angle, 1);
    play_effect_volume(side, SND_TAP, GUNNER_TAP_FREQ, GUNNER_TAP_VOLUME, e.x);
    e.fire_timer = 50 - 7 * game.difficulty;
}

// The wing value swings between about -127 and 0.
void beat_wings(Enemy& e, const WingBeat& w)
{
    e.aux2 = e.aux1;
    if (e.osc_rising == 0) {
        e.osc_speed -= w.step;
        if (e.osc_speed < w.fastest_fall)
            e.osc_speed = w.fastest_fall;
        e.aux1 += e.osc_speed;
        if (e.aux1 < -127)
            e.osc_rising = 1;
    } else {
        e.osc_speed += w.step;
        if (e.osc_speed > w.fastest_rise)
            e.osc_speed = w.fastest_rise;
        e.aux1 += e.osc_speed;
        if (e.aux1 >= 0)
            e.osc_rising = 0;
    }
}

bool in_waypoint_cell(const Enemy& e, int w)
{
    return e.x / WAYPOINT_CELL == e.path_x[w] / WAYPOINT_CELL && e.y / WAYPOINT_CELL == e.path_y[w] / WAYPOINT_CELL;
}

// The tick every route follower shares: its shot when the countdown runs
// out, its wing beat if it has wings, and its way towards the current
// waypoint at its type's speed. A waypoint not reached in time is given
// up.
void follow_route(int side, int slot, void (*fire)(int side, int slot), const WingBeat* wings)
{
    Enemy& e = enemies[side][slot];
    e.fire_timer--;
    if (e.fire_timer == 0)
        fire(side, slot);
    if (wings)
        beat_wings(e, *wings);

    if (e.step_timer < 1 || waypoint_x(e, e.step) == ROUTE_END) {
        if (waypoint_x(e, e.step) != ROUTE_END)
            take_next_waypoint(e);
    } else {
        e.step_timer--;
    }
    if (waypoint_x(e, e.step) != ROUTE_END && in_waypoint_cell(e, e.step))
        take_next_waypoint(e);

    const EnemyType& kind = enemy_types[e.type];
    if (waypoint_x(e, e.step) != ROUTE_END && e.y < STEERING_FLOOR)
        steer_towards(side, slot, e.path_x[e.step], e.path_y[e.step], kind.turn_rate);
    e.x_speed = angle_x(e.angle, kind.speed);
    e.y_speed = angle_y(e.angle, kind.speed);
    move_enemy(side, slot);
}

} // namespace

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

void run_route_follower(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, nullptr);
}

void run_flapper(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, &flapper_wings);
}

void run_twin_flapper(int side, int slot)
{
    follow_route(side, slot, fire_armed_shot, &twin_flapper_wings);
}

// It beats its wings as the flapper does and keeps the last two beats for
// the trail its picture shows.
void run_flapper_gunner(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.trail2 = e.trail1;
    e.trail1 = e.aux2;
    follow_route(side, slot, fire_gunner_arrows, &flapper_wings);
}

// Divers keep the drift they were made with.
void enter_drifting(Enemy&, const EnemyEntry&) {}

void run_drifter(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.fire_timer--;
    if (e.fire_timer == 0) {
        const int life = 14 + random_below(5);
        create_cloud(side, CL_BURST, 2, e.x, e.y, e.drift_x_speed, e.drift_y_speed, life);
        fire_aimed_shot(side, slot);
        e.fire_timer = 100 - 15 * game.difficulty;
    }
    e.x_speed = e.drift_x_speed;
    e.y_speed = e.drift_y_speed;
    move_enemy(side, slot);
}
