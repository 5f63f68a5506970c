/*
 * Runs the diver, which flies only at the drift it was created with and fires an aimed shot on
 * each reload.
 */
#include "enemies/diver.h"

#include "core/random.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "projectiles/clouds.h"

namespace {

constexpr int FIRST_SHOT = 50;
constexpr Reload RELOAD{100, 15};

} // namespace

void start_diver(Enemy& e)
{
    e.fire_timer = FIRST_SHOT;
}

// Divers keep the drift they were made with.
void enter_drifting(Enemy&, const EnemyEntry&) {}

void run_drifter(int side, int slot)
{
    Enemy& e = enemies[side][slot];
    e.fire_timer--;
    // The timer counts down before the check, so starting from 50 the first shot comes on the 50th
    // tick.
    if (e.fire_timer == 0) {
        const int life = 14 + random_below(5);
        create_cloud(side, CL_BURST, 2, e.x, e.y, e.drift_x_speed, e.drift_y_speed, life);
        fire_aimed_shot(side, slot);
        e.fire_timer = RELOAD.ticks();
    }
    // Speed is reset to the drift every tick before moving.
    e.x_speed = e.drift_x_speed;
    e.y_speed = e.drift_y_speed;
    move_enemy(side, slot);
}

void fire_diver_orb(int side, const Enemy& e, int a)
{
    fire_aimed_orb(side, e, a, 2, 3000, 1200);
}
