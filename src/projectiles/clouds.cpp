#include "projectiles/clouds.h"

#include "core/game_state.h"
#include "core/random.h"
#include "core/scatter.h"
#include "core/slot_tables.h"

#include <iterator>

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
template <int WIDTH_DIVISOR>
void run_flare(int, Cloud& flare)
{
    constexpr int LOWEST_HOLD = -2;
    flare.life += flare.hold;
    if (game.tick_count % 3 == 0 && flare.hold > LOWEST_HOLD)
        flare.hold--;
    flare.variant = flare.life / WIDTH_DIVISOR;
}

// A puff slows for a while, then goes on as a burst.
void run_streak_puff(int, Cloud& puff)
{
    slow(puff, 85);
    if (puff.hold < 1) {
        puff.type = CL_BURST;
    } else {
        puff.hold--;
        puff.life++;
    }
}

void run_fire(int side, Cloud& fire)
{
    slow(fire, 95);
    spray_fire(side, fire);
}

template <int PERCENT>
void slow_to(int, Cloud& c)
{
    slow(c, PERCENT);
}

// A wave's bar narrows as its life runs out.
template <int LIFE_PER_WIDTH>
void narrow_with_life(int, Cloud& bar)
{
    bar.variant = bar.life / LIFE_PER_WIDTH;
}

void fade_twice_as_fast(int, Cloud& c)
{
    c.life--;
}

// The rest only drift and fade.
void just_drift(int, Cloud&) {}

// Indexed by type number, beside the drawing's rows.
constexpr CloudRow rows[] = {
    /* 0 CL_NONE */ {},
    /* 1 CL_RING */ {just_drift},
    /* 2 CL_BURST */ {slow_to<90>},
    /* 3 CL_DRIFT */ {just_drift},
    /* 4 */ {},
    /* 5 CL_SMOKE */ {slow_to<90>},
    /* 6 CL_TRAIL */ {just_drift},
    /* 7 CL_BIG_RING */ {just_drift},
    /* 8 CL_STREAK */ {lay_streak},
    /* 9 CL_STREAK_PUFF */ {run_streak_puff},
    /* 10 CL_FIRE */ {run_fire},
    /* 11 CL_WAVE_BAR */ {narrow_with_life<5>},
    /* 12 CL_WAVE_FLARE */ {run_flare<3>},
    /* 13 CL_WAVE_HIT_FLARE */ {run_flare<2>},
    /* 14 CL_WAVE_HIT_BAR */ {narrow_with_life<2>},
    /* 15 CL_RING_FLASH */ {just_drift},
    /* 16 */ {},
    /* 17 CL_BOLT */ {just_drift},
    /* 18 CL_GREEN_RING */ {just_drift},
    /* 19 CL_THICK_RING */ {just_drift},
    /* 20 CL_BIG_THICK_RING */ {fade_twice_as_fast},
    /* 21 CL_DISC */ {just_drift},
};
static_assert(std::size(rows) == CLOUD_TYPE_COUNT, "one row per cloud type number");

} // namespace

const CloudRow (&cloud_rows)[CLOUD_TYPE_COUNT] = rows;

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
            cloud_rows[c.type].run(side, c);
            c.x += c.x_speed;
            c.y += c.y_speed;
            if (c.x < KEEP_LOW || c.y < KEEP_LOW || c.x > KEEP_HIGH || c.y > KEEP_HIGH)
                remove_cloud(side, slot);
            c.life--;
            if (c.life < 1)
                remove_cloud(side, slot);
        }
}
