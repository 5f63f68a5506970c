#include "player/beam_and_lightning.h"

#include "core/player_state.h"
#include "core/random.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "player/guns.h"
#include "projectiles/clouds.h"

#include <algorithm>

namespace {

// What each weapon power 1..5 gives.
struct PowerRow {
    int beam_damage;
    int lightning_damage;
    int spark_variant;
};

constexpr PowerRow power_rows[] = {
    {12, 1200, 0}, {15, 1400, 0}, {18, 1600, 1}, {21, 1800, 2}, {24, 2000, 2},
};

// Both weapons are chosen by a capsule, which also raises the power to at
// least 1.
const PowerRow& by_power(int power)
{
    return power_rows[std::clamp(power, 1, 5) - 1];
}

constexpr int BEAM_START_ABOVE_SHIP = 3000;
constexpr int LIGHTNING_START_ABOVE_SHIP = 5000;
constexpr int LIGHTNING_FLASH_LIFE = 12;
constexpr int BOLT_LIFE = 12;
// Each bolt segment climbs 7 to 12 pixels and wanders sideways, pulled back
// when it strays more than 20 pixels from the ship.
constexpr int BOLT_CLIMB = 7000;
constexpr int BOLT_CLIMB_SPREAD = 5000;
constexpr int BOLT_WANDER = 15000;
constexpr int BOLT_LEASH = 20000;
// Sparks run along an enemy's box 10 pixels in from its ends, 5 to 20
// pixels apart.
constexpr int SPARK_INSET = 10000;
constexpr int SPARK_FIRST_SPREAD = 10000;
constexpr int SPARK_STEP = 5000;
constexpr int SPARK_STEP_SPREAD = 15000;

struct SparkLife {
    int base, spread;
};
constexpr SparkLife BEAM_SPARK_LIFE = {3, 3};
constexpr SparkLife LIGHTNING_SPARK_LIFE = {8, 8};

// The column at x runs up from `top` without end: it holds every live enemy
// whose box spans x and reaches up to `top` or above.
bool in_column(const Enemy& e, int x, int top)
{
    if (e.type == ENEMY_NONE)
        return false;
    const int s = enemy_types[e.type].size;
    return e.x - s <= x && x <= e.x + s && e.y - s <= top;
}

void sparks_along(int side, const Enemy& e, int x, int top, int variant, SparkLife spark)
{
    const int s = enemy_types[e.type].size;
    int y = e.y - s + SPARK_INSET + random_below(SPARK_FIRST_SPREAD);
    const int end = std::min(top, e.y + s - SPARK_INSET);
    while (y < end) {
        const int life = spark.base + random_below(spark.spread);
        create_cloud(side, CL_BURST, variant, x, y, 0, 0, life);
        y += SPARK_STEP + random_below(SPARK_STEP_SPREAD);
    }
}

// A jagged line of segments from the top of the strike to the top edge.
void lay_bolt(int side, int x, int top, int power)
{
    int px = x;
    int py = top;
    while (py > 0) {
        const int ny = py - BOLT_CLIMB - random_below(BOLT_CLIMB_SPREAD);
        const int wander_right = random_below(BOLT_WANDER);
        const int wander_left = random_below(BOLT_WANDER);
        int nx = px + wander_right - wander_left;
        if (nx < x - BOLT_LEASH)
            nx += random_below(BOLT_LEASH);
        if (nx > x + BOLT_LEASH)
            nx -= random_below(BOLT_LEASH);
        const int segment = create_cloud(side, CL_BOLT, power, nx, ny, 0, 0, BOLT_LIFE);
        if (segment != -1) {
            clouds[side][segment].x2 = px;
            clouds[side][segment].y2 = py;
        }
        px = nx;
        py = ny;
    }
}

} // namespace

void run_beam()
{
    const int side = player.side;
    const PowerRow& row = by_power(player.weapon_power[PRIMARY]);
    const int top = player.y - BEAM_START_ABOVE_SHIP;
    for (int gun_x : {left_gun_x(), right_gun_x()})
        for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
            const Enemy& e = enemies[side][slot];
            if (!in_column(e, gun_x, top))
                continue;
            if (random_below(2) == 0)
                sparks_along(side, e, gun_x, top, row.spark_variant, BEAM_SPARK_LIFE);
            damage_enemy(side, slot, row.beam_damage);
        }
}

void strike_lightning()
{
    const int side = 1 - player.side;
    const int power = player.weapon_power[SECONDARY];
    const PowerRow& row = by_power(power);
    const int x = player.x;
    const int top = player.y - LIGHTNING_START_ABOVE_SHIP;
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy& e = enemies[side][slot];
        if (!in_column(e, x, top))
            continue;
        sparks_along(side, e, x, top, row.spark_variant, LIGHTNING_SPARK_LIFE);
        damage_enemy(side, slot, row.lightning_damage);
    }
    create_cloud(side, CL_BURST, row.spark_variant, x, top, 0, 0, LIGHTNING_FLASH_LIFE);
    lay_bolt(side, x, top, power);
}
