#include "projectiles/enemy_bullets.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/scatter.h"
#include "projectiles/clouds.h"

#include <iterator>

namespace {

constexpr int ARROW_THRUST = 50;
constexpr int ARROW_THRUST_TICKS = 60;
constexpr int STAR_FUSE = 100;
constexpr int STAR_BURST_ODDS = 80;
constexpr int STAR_ARROW_DISTANCE = 4000;
constexpr int FIREBALL_SMOKE_SCATTER = 5000;

bool even_tick()
{
    return game.tick_count % 2 == 0;
}

void move(EnemyBullet& b)
{
    b.x += b.x_speed;
    b.y += b.y_speed;
}

void turn_frame(EnemyBullet& b)
{
    b.frame += b.spin;
    if (b.frame > GLASS_BULLET_FRAMES - 1)
        b.frame = 0;
    if (b.frame < 0)
        b.frame = GLASS_BULLET_FRAMES - 1;
}

// Four arrows fly out from the star's centre, a quarter turn apart.
void burst_star(int side, int slot)
{
    const EnemyBullet star = enemy_bullets[side][slot];
    const int a = random_below(1024);
    for (int d : {a, a + 256, a + 512, a - 256})
        create_arrow(side, star.x + angle_x(d, STAR_ARROW_DISTANCE), star.y + angle_y(d, STAR_ARROW_DISTANCE), d, 2);
    const int life = 12 + random_below(5);
    create_cloud(side, CL_DISC, 2, star.x, star.y, 0, 0, life);
    remove_enemy_bullet(side, slot);
}

// The orbs of every size.
bool fly_straight(int side, int slot)
{
    move(enemy_bullets[side][slot]);
    return true;
}

bool fly_spinner(int side, int slot)
{
    EnemyBullet& b = enemy_bullets[side][slot];
    move(b);
    b.angle += b.spin;
    if (b.angle < 0)
        b.angle += ANGLE_FULL_TURN;
    b.angle %= ANGLE_FULL_TURN;
    return true;
}

// Fireballs and embers leave smoke every other tick, with lives from
// SHORTEST_LIFE to SHORTEST_LIFE + LIFE_SPREAD - 1, scattered about them by
// up to SCATTER or right behind them.
template <int SHORTEST_LIFE, int LIFE_SPREAD, int SCATTER>
bool fly_smoking(int side, int slot)
{
    EnemyBullet& b = enemy_bullets[side][slot];
    move(b);
    if (even_tick()) {
        const int life = SHORTEST_LIFE + random_below(LIFE_SPREAD);
        ScatteredPoint at{b.x, b.y};
        if constexpr (SCATTER > 0)
            at = scatter_point(b.x, b.y, SCATTER);
        create_cloud(side, CL_SMOKE, b.colour, at.x, at.y, 0, 0, life);
    }
    return true;
}

// A beam stays where its enemy holds it; while one fires, its sound loops.
bool fly_beam(int side, int slot)
{
    if (enemy_bullets[side][slot].colour < BEAM_FIRING_PHASE)
        beam_firing = 1;
    return true;
}

// An arrow speeds up along its heading for its first ticks.
bool fly_arrow(int side, int slot)
{
    EnemyBullet& b = enemy_bullets[side][slot];
    b.age++;
    if (b.age < ARROW_THRUST_TICKS) {
        b.x_speed += angle_x(b.angle, ARROW_THRUST);
        b.y_speed += angle_y(b.angle, ARROW_THRUST);
    }
    move(b);
    return true;
}

bool fly_dart(int side, int slot)
{
    EnemyBullet& b = enemy_bullets[side][slot];
    b.age++;
    move(b);
    turn_frame(b);
    return true;
}

// A star flies as a dart; past its fuse it may burst into arrows any tick.
bool fly_star(int side, int slot)
{
    fly_dart(side, slot);
    if (enemy_bullets[side][slot].age > STAR_FUSE && random_below(STAR_BURST_ODDS) == 0) {
        burst_star(side, slot);
        return false;
    }
    return true;
}

bool fly_ball(int side, int slot)
{
    EnemyBullet& b = enemy_bullets[side][slot];
    b.age++;
    move(b);
    return true;
}

// Indexed by type number, beside the drawing's rows.
constexpr EnemyBulletRow rows[] = {
    /* 0 EB_NONE */ {},
    /* 1 */ {},
    /* 2 EB_ORB */ {fly_straight},
    /* 3 EB_SPINNER */ {fly_spinner},
    /* 4 EB_FIREBALL */ {fly_smoking<25, 15, FIREBALL_SMOKE_SCATTER>},
    /* 5 EB_EMBER */ {fly_smoking<12, 10, 0>},
    /* 6 EB_ORB_LARGE */ {fly_straight},
    /* 7 EB_ORB_HUGE */ {fly_straight},
    /* 8 EB_BEAM */ {fly_beam},
    /* 9 EB_ARROW */ {fly_arrow},
    /* 10 EB_DART */ {fly_dart},
    /* 11 EB_STAR */ {fly_star},
    /* 12 EB_BALL */ {fly_ball},
};
static_assert(std::size(rows) == ENEMY_BULLET_TYPE_COUNT, "one row per enemy bullet type number");

} // namespace

const EnemyBulletRow (&enemy_bullet_rows)[ENEMY_BULLET_TYPE_COUNT] = rows;
