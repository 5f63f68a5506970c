#include "projectiles/player_bullets.h"

#include "core/slot_tables.h"
#include "projectiles/seekers.h"

PlayerBullet player_bullets[SIDE_COUNT][PLAYER_BULLET_SLOTS];

namespace {

// The charge wave is a flat bar, wider the bigger the charge: 20 pixels of
// half width at 300, one more for every 90 above 250.
int charge_wave_half_width(int charge)
{
    return (charge - 250) / 90 * 1000 + 20000;
}

void hash_player_bullets(StateHash& h)
{
    for (const auto& side : player_bullets)
        for (const PlayerBullet& b : side) {
            h.add(b.type);
            for (int value : {b.x, b.y, b.param, b.hit, b.timer, b.half_width, b.half_height, b.x_speed, b.y_speed})
                h.add(value);
        }
}

} // namespace

int create_player_bullet(int side, PlayerBulletType type, int x, int y, int param, int timer)
{
    const int slot = lowest_free_slot(player_bullets[side]);
    if (slot == -1)
        return -1;
    PlayerBullet& b = player_bullets[side][slot];
    b.type = type;
    b.x = x;
    b.y = y;
    b.param = param;
    b.timer = timer;
    b.hit = 0;
    b.half_width = type == PB_CHARGE ? charge_wave_half_width(param) : 0;
    b.half_height = 0;
    return slot;
}

void remove_player_bullet(int side, int slot)
{
    player_bullets[side][slot].type = PB_NONE;
}

void clear_player_bullets()
{
    free_all_slots(player_bullets);
    clear_seekers();
}

const EntityTable player_bullet_table = {
    "player_bullets", [] { free_all_slots(player_bullets); }, hash_player_bullets,
    [] { return live_slots(player_bullets); }, table_bytes(player_bullets),
};
