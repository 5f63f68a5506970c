#include "projectiles/player_bullet_rows.h"

#include <iterator>

namespace {

constexpr int PLAIN_SHOT_DAMAGE = 100;

// Shots whose damage is one figure, whatever they were fired with.
template <int AMOUNT>
int fixed_damage(const PlayerBullet&)
{
    return AMOUNT;
}

int wave_damage(const PlayerBullet& b)
{
    return (wave_charge(b) - 50) / 2;
}

int heavy_damage(const PlayerBullet& b)
{
    return shot_power(b) * 400 + 1800;
}

int ring_damage(const PlayerBullet& b)
{
    return shot_power(b) * 25 + 200;
}

// The charge wave is a flat bar, wider the bigger the charge: 20 pixels of
// half width at 300, one more for every 90 above 250.
int wave_half_width(const PlayerBullet& b)
{
    return (wave_charge(b) - 250) / 90 * 1000 + 20000;
}

constexpr PlayerBulletRow angled_shot = {.damage = fixed_damage<40>};

// Indexed by type number.
constexpr PlayerBulletRow rows[] = {
    /* 0 PB_NONE */ {},
    /* 1 PB_THIN */ {.damage = fixed_damage<PLAIN_SHOT_DAMAGE>},
    /* 2 PB_CHARGE */ {.damage = wave_damage, .starting_half_width = wave_half_width},
    /* 3 PB_HEAVY */ {.damage = heavy_damage},
    /* 4 PB_ANGLED */ angled_shot,
    /* 5 */ angled_shot,
    /* 6 */ angled_shot,
    /* 7 */ angled_shot,
    /* 8 PB_ANGLED_LAST */ angled_shot,
    /* 9 PB_RING */ {.damage = ring_damage},
    /* 10 */ {},
    /* 11 PB_AIMED */ {.damage = fixed_damage<PLAIN_SHOT_DAMAGE>},
    /* 12 PB_STREAM */ {.damage = fixed_damage<400>},
    /* 13 PB_BOMB */ {.damage = fixed_damage<PLAIN_SHOT_DAMAGE>},
    /* 14 PB_BLAST */ {.damage = fixed_damage<60>},
};
static_assert(std::size(rows) == PLAYER_BULLET_TYPE_COUNT, "one row per shot type number");

} // namespace

const PlayerBulletRow (&player_bullet_rows)[PLAYER_BULLET_TYPE_COUNT] = rows;
