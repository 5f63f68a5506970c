/*
 * Keeps each playfield's enemy bullet table. New bullets go into the lowest free slot. Every tick
 * each live bullet flies through its type's row and is dropped once it leaves the stage's keep
 * area or its timer runs out. The glass bullets (arrow, ball, dart, star) also record their firing
 * point, and arrows, darts and stars take a direction frame from their angle. run_enemy_bullets
 * rolls the beam flags each tick, so the fly functions set beam_firing afresh while
 * beam_firing_last holds the tick before.
 */
#include "projectiles/enemy_bullets.h"

#include "core/game_state.h"
#include "core/slot_tables.h"

#include <iterator>

EnemyBullet enemy_bullets[SIDE_COUNT][ENEMY_BULLET_SLOTS];
int beam_firing;
int beam_firing_last;

namespace {

// The timer drops by one each tick, so a bullet that stays inside the area is dropped on its
// 5000th tick.
constexpr int FRESH_TIMER = 5000;

// Bullets are kept a little beyond the playfield edges, in an area a stage;
// stage 2's bosses fire from further outside, so its margin is wider.
struct KeepArea {
    int low_x, high_x, low_y, high_y;
};
constexpr KeepArea keep_areas[] = {
    {-19999, 329999, -19999, 489999},
    {-119999, 429999, -119999, 589999},
};
static_assert(std::size(keep_areas) == STAGE_COUNT);

int glass_frame(int angle)
{
    // Eight angle units make one frame, wrapped into 0..127 by the mask, which works only while
    // GLASS_BULLET_FRAMES is a power of two; for example, angle 1030 gives 128, which masks to 0.
    return (angle / 8) & (GLASS_BULLET_FRAMES - 1);
}

int create_glass_bullet(int side, EnemyBulletType type, int x, int y, int x_speed, int y_speed, int angle, int colour)
{
    const int slot = create_enemy_bullet(side, type, colour, x, y, x_speed, y_speed, angle);
    if (slot != -1) {
        enemy_bullets[side][slot].x_start = x;
        enemy_bullets[side][slot].y_start = y;
    }
    return slot;
}

bool outside(const EnemyBullet& b, const KeepArea& area)
{
    return b.x < area.low_x || b.x > area.high_x || b.y < area.low_y || b.y > area.high_y;
}

} // namespace

int create_enemy_bullet(int side, EnemyBulletType type, int colour, int x, int y, int x_speed, int y_speed, int angle)
{
    const int slot = lowest_free_slot(enemy_bullets[side]);
    if (slot == -1)
        return -1;
    EnemyBullet& b = enemy_bullets[side][slot];
    b.type = type;
    b.colour = colour;
    b.x = x;
    b.y = y;
    b.x_speed = x_speed;
    b.y_speed = y_speed;
    b.angle = angle;
    b.timer = FRESH_TIMER;
    b.age = 0;
    return slot;
}

int create_arrow(int side, int x, int y, int angle, int colour)
{
    const int slot = create_glass_bullet(side, EB_ARROW, x, y, 0, 0, angle, colour);
    if (slot != -1)
        enemy_bullets[side][slot].frame = glass_frame(angle);
    return slot;
}

int create_ball(int side, int x, int y, int x_speed, int y_speed, int angle, int colour)
{
    return create_glass_bullet(side, EB_BALL, x, y, x_speed, y_speed, angle, colour);
}

int create_dart(int side, int x, int y, int x_speed, int y_speed, int angle, int colour, int spin)
{
    const int slot = create_glass_bullet(side, EB_DART, x, y, x_speed, y_speed, angle, colour);
    if (slot != -1) {
        enemy_bullets[side][slot].frame = glass_frame(angle);
        enemy_bullets[side][slot].spin = spin;
    }
    return slot;
}

int create_star(int side, int x, int y, int x_speed, int y_speed, int angle, int colour, int spin)
{
    const int slot = create_dart(side, x, y, x_speed, y_speed, angle, colour, spin);
    // The star is made as a dart first, so it keeps the dart's frame and spin and is only then
    // retyped.
    if (slot != -1)
        enemy_bullets[side][slot].type = EB_STAR;
    return slot;
}

void remove_enemy_bullet(int side, int slot)
{
    enemy_bullets[side][slot].type = EB_NONE;
}

void clear_enemy_bullets()
{
    free_all_slots(enemy_bullets);
}

namespace {

void hash_enemy_bullets(StateHash& h)
{
    for (const auto& side : enemy_bullets)
        for (const EnemyBullet& b : side) {
            h.add(b.type);
            for (int value : {b.x, b.y, b.x_speed, b.y_speed, b.angle, b.spin, b.timer, b.colour, b.age, b.frame,
                              b.x_start, b.y_start})
                h.add(value);
        }
    h.add(beam_firing);
    h.add(beam_firing_last);
}

} // namespace

const EntityTable enemy_bullet_table = {
    "enemy_bullets", clear_enemy_bullets, hash_enemy_bullets, [] { return live_slots(enemy_bullets); },
    table_bytes(enemy_bullets),
};

void run_enemy_bullets()
{
    // The flag is cleared before any beam flies, so at the end of the tick beam_firing is set only
    // if a firing beam flew during it.
    beam_firing_last = beam_firing;
    beam_firing = 0;
    // The keep area is chosen once per tick from the stage, so every bullet on both sides is
    // tested against the same area.
    const KeepArea& area = keep_areas[stage_row(game.stage)];
    // Bullets that a fly function creates in a higher slot, such as a star's arrows, are reached
    // and flown in this same pass; those created in lower slots first fly on the next tick.
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < ENEMY_BULLET_SLOTS; slot++) {
            EnemyBullet& b = enemy_bullets[side][slot];
            if (b.type == EB_NONE)
                continue;
            // A burst star is gone; the bullets after it still fly this tick.
            if (!enemy_bullet_rows[b.type].fly(side, slot))
                continue;
            b.timer--;
            // A freed slot can be taken at once by a create later in this same pass.
            if (outside(b, area) || b.timer < 1)
                remove_enemy_bullet(side, slot);
        }
}
