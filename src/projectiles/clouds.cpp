#include "projectiles/clouds.h"

#include "core/game_state.h"
#include "core/random.h"
#include "core/scatter.h"
#include "core/slot_tables.h"

Cloud clouds[SIDE_COUNT][CLOUD_SLOTS];

namespace {

// Clouds are dropped once they drift this far outside the playfield.
constexpr int KEEP_LOW = -49999;
constexpr int KEEP_HIGH = 509999;

void slow(Cloud& c, int percent)
{
    c.x_speed = c.x_speed * percent / 100;
    c.y_speed = c.y_speed * percent / 100;
}

// A streak lays its whole trail of puffs in one tick.
void lay_streak(int side, Cloud& streak)
{
    constexpr int STREAK_PUFF_SCATTER = 18000;
    while (streak.life > 0) {
        streak.x += streak.x_speed;
        streak.y += streak.y_speed;
        slow(streak, 95);
        const int extra_life = random_below(5);
        const ScatteredPoint at = scatter_point(streak.x, streak.y, STREAK_PUFF_SCATTER);
        const int puff = create_cloud(side, CL_STREAK_PUFF, streak.variant, at.x, at.y, streak.x_speed,
                                      streak.y_speed, streak.life / 4 + 5 + extra_life);
        if (puff != -1)
            clouds[side][puff].hold = 20 - streak.life / 2;
        streak.life--;
    }
}

// A fire sprays a burst every third tick of its life.
void spray_fire(int side, const Cloud& fire)
{
    constexpr int FIRE_SCATTER = 55000;
    if (fire.life % 3 != 0)
        return;
    const int extra_life = random_below(15);
    const ScatteredPoint at = scatter_point(fire.x, fire.y, FIRE_SCATTER);
    create_cloud(side, CL_BURST, fire.variant, at.x, at.y, fire.x_speed, fire.y_speed,
                 fire.life / 2 + 5 + extra_life);
}

// A flare grows by `hold` - 1 a tick; `hold` sinks every third tick to -2.
void run_flare(Cloud& flare, int width_divisor)
{
    constexpr int LOWEST_HOLD = -2;
    flare.life += flare.hold;
    if (game.tick_count % 3 == 0 && flare.hold > LOWEST_HOLD)
        flare.hold--;
    flare.variant = flare.life / width_divisor;
}

void run_cloud_behaviour(int side, Cloud& c)
{
    switch (c.type) {
    case CL_BURST:
    case CL_SMOKE:
        slow(c, 90);
        break;
    case CL_STREAK:
        lay_streak(side, c);
        break;
    case CL_STREAK_PUFF:
        slow(c, 85);
        if (c.hold < 1) {
            c.type = CL_BURST;
        } else {
            c.hold--;
            c.life++;
        }
        break;
    case CL_FIRE:
        slow(c, 95);
        spray_fire(side, c);
        break;
    case CL_WAVE_BAR:
        c.variant = c.life / 5;
        break;
    case CL_WAVE_FLARE:
        run_flare(c, 3);
        break;
    case CL_WAVE_HIT_FLARE:
        run_flare(c, 2);
        break;
    case CL_WAVE_HIT_BAR:
        c.variant = c.life / 2;
        break;
    case CL_BIG_THICK_RING:
        c.life--;
        break;
    // The rest only drift and fade.
    case CL_NONE:
    case CL_RING:
    case CL_DRIFT:
    case CL_TRAIL:
    case CL_BIG_RING:
    case CL_RING_FLASH:
    case CL_BOLT:
    case CL_GREEN_RING:
    case CL_THICK_RING:
    case CL_DISC:
        break;
    }
}

} // namespace

int create_cloud(int side, CloudType type, int variant, int x, int y, int x_speed, int y_speed, int life)
{
    const int slot = lowest_free_slot(clouds[side]);
    if (slot == -1)
        return -1;
    Cloud& c = clouds[side][slot];
    c.type = type;
    c.variant = variant;
    c.x = x;
    c.y = y;
    c.x_speed = x_speed;
    c.y_speed = y_speed;
    c.life = life;
    return slot;
}

void remove_cloud(int side, int slot)
{
    clouds[side][slot].type = CL_NONE;
}

void clear_clouds()
{
    free_all_slots(clouds);
}

namespace {

void hash_clouds(StateHash& h)
{
    for (const auto& side : clouds)
        for (const Cloud& c : side) {
            h.add(c.type);
            for (int value : {c.x, c.y, c.x2, c.y2, c.x_speed, c.y_speed, c.variant, c.life, c.hold})
                h.add(value);
        }
}

} // namespace

const EntityTable cloud_table = {
    "clouds", clear_clouds, hash_clouds, [] { return live_slots(clouds); }, table_bytes(clouds),
};

void run_clouds()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < CLOUD_SLOTS; slot++) {
            Cloud& c = clouds[side][slot];
            if (c.type == CL_NONE)
                continue;
            run_cloud_behaviour(side, c);
            c.x += c.x_speed;
            c.y += c.y_speed;
            if (c.x < KEEP_LOW || c.y < KEEP_LOW || c.x > KEEP_HIGH || c.y > KEEP_HIGH)
                remove_cloud(side, slot);
            c.life--;
            if (c.life < 1)
                remove_cloud(side, slot);
        }
}
