/*
 * Keeps each side's table of the ship's shots. A new shot takes the lowest free slot and gets its
 * starting half width from its type's row in player_bullet_rows. Removing a shot only sets its
 * type to PB_NONE. Clearing frees the shots and also the seekers, while the reset held in
 * player_bullet_table frees the shots alone.
 */
#include "projectiles/player_bullets.h"

#include "core/slot_tables.h"
#include "projectiles/player_bullet_rows.h"
#include "projectiles/seekers.h"

PlayerBullet player_bullets[SIDE_COUNT][PLAYER_BULLET_SLOTS];

namespace {

void hash_player_bullets(StateHash& h)
{
    for (const auto& side : player_bullets)
        for (const PlayerBullet& b : side) {
            // Every slot is hashed, free or not, with whatever its fields were last left holding;
            // a changed slot anywhere changes the checksum.
            h.add(b.type);
            for (int value :
                 {b.x, b.y, b.fired_with, b.hit, b.timer, b.half_width, b.half_height, b.x_speed, b.y_speed})
                h.add(value);
        }
}

} // namespace

int create_player_bullet(int side, PlayerBulletType type, int x, int y, int fired_with, int timer)
{
    const int slot = lowest_free_slot(player_bullets[side]);
    if (slot == -1)
        return -1;
    PlayerBullet& b = player_bullets[side][slot];
    b.type = type;
    b.x = x;
    b.y = y;
    b.fired_with = fired_with;
    b.timer = timer;
    // A reused slot could still hold an earlier shot's hit, so it is reset here; x_speed and
    // y_speed are deliberately left as the slot held them.
    b.hit = 0;
    const auto starting_half_width = player_bullet_rows[type].starting_half_width;
    // A type whose row gives no starting_half_width starts with half width 0, and every new shot
    // starts with half height 0.
    b.half_width = starting_half_width ? starting_half_width(b) : 0;
    b.half_height = 0;
    return slot;
}

void remove_player_bullet(int side, int slot)
{
    // Only the type changes; the position, speeds and timer stay in the slot and are still hashed.
    player_bullets[side][slot].type = PB_NONE;
}

void clear_player_bullets()
{
    free_all_slots(player_bullets);
    // Seekers are freed here too, so a full clear leaves no seeker chasing enemies of a cleared
    // field.
    clear_seekers();
}

const EntityTable player_bullet_table = {
    "player_bullets", [] { free_all_slots(player_bullets); }, hash_player_bullets,
    [] { return live_slots(player_bullets); }, table_bytes(player_bullets),
};
