/*
 * Fills each free slot of the game's tables on both playfields, using a private mt19937 for
 * places, types and speeds. fill walks the sides in turn and calls one filler per table. Most
 * fillers keep creating until the game's creator answers -1 or false, while seekers get one
 * creation per inactive slot. Places are whole pixels at least MARGIN inside the playfield, scaled
 * by UNITS_PER_PIXEL where the creator takes units.
 */
#include "stress_load.h"

#include "stages/enemy_spawns.h"
#include "stages/wave_codes.h"

#include "core/world.h"
#include "enemies/enemies.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Kept this far inside the playfield's edges, in pixels.
constexpr int MARGIN = 16;
// Angles are drawn from 0 to FULL_TURN - 1.
constexpr int FULL_TURN = 1024;

// The enemies the stage script sends, in type order; the bosses and what
// they bring along (escorts, mines) need a boss on the field.
std::vector<EnemyTypeId> ordinary_enemies()
{
    // A type counts when any wave kind names it; ENEMY_NONE and the types that spawn a boss are
    // dropped.
    std::vector<EnemyTypeId> types;
    for (int type = 0; type < ENEMY_TYPE_COUNT; type++) {
        const bool sent = std::any_of(std::begin(wave_kinds), std::end(wave_kinds),
                                      [&](const WaveKind& kind) { return kind.type == type; });
        if (sent && type != ENEMY_NONE && !enemy_types[type].spawn_boss)
            types.push_back(static_cast<EnemyTypeId>(type));
    }
    return types;
}

// The bullets made by the plain creator; arrows, balls, darts and stars
// have their own.
constexpr EnemyBulletType plain_bullets[] = {
    EB_ORB, EB_SPINNER, EB_FIREBALL, EB_EMBER, EB_ORB_LARGE, EB_ORB_HUGE,
};
// The four cases of the switch in fill_enemy_bullets: arrow, ball, dart and star.
constexpr int SPECIAL_BULLET_KINDS = 4;
constexpr int BULLET_COLOURS = 3;
constexpr int BULLET_SPEED = 2000;
constexpr int BULLET_SPIN = 8;

// Shots that fly by their speed alone.
constexpr PlayerBulletType angled_shot(int n)
{
    return static_cast<PlayerBulletType>(PB_ANGLED + n);
}
constexpr PlayerBulletType flying_shots[] = {
    PB_THIN,        PB_HEAVY,       angled_shot(0), angled_shot(1), angled_shot(2),
    angled_shot(3), PB_ANGLED_LAST, PB_AIMED,       PB_STREAM,
};
constexpr int SHOT_SPEED = 8000;
constexpr int SHOT_SIDEWAYS = 1500;

constexpr CloudType drifting_clouds[] = {
    CL_RING,  CL_BURST,      CL_DRIFT,      CL_SMOKE,       CL_TRAIL,         CL_BIG_RING, CL_STREAK,
    CL_STREAK_PUFF, CL_FIRE, CL_RING_FLASH, CL_GREEN_RING, CL_THICK_RING, CL_BIG_THICK_RING, CL_DISC,
};
constexpr int CLOUD_LIFE = 30;
constexpr int CLOUD_SPEED = 1000;

} // namespace

int StressLoad::pick(int count)
{
    // Uniform over 0 to count - 1 with both ends included, so count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

int StressLoad::x_inside()
{
    // Both ends are included; y_inside does the same with the playfield's height.
    return std::uniform_int_distribution<int>(MARGIN, PLAYFIELD_WIDTH - MARGIN)(random_);
}

int StressLoad::y_inside()
{
    return std::uniform_int_distribution<int>(MARGIN, PLAYFIELD_HEIGHT - MARGIN)(random_);
}

void StressLoad::fill_enemies(int side)
{
    // Built once, on the first call, and shared by every StressLoad.
    static const std::vector<EnemyTypeId> types = ordinary_enemies();
    for (;;) {
        const EnemyTypeId type = types[pick(types.size())];
        const int x = x_inside();
        const int y = y_inside();
        // The loop ends at the first false from spawn_enemy.
        if (!spawn_enemy(SpawnRequest{type, side, x, y}))
            return;
    }
}

void StressLoad::fill_enemy_bullets(int side)
{
    constexpr int kinds = std::size(plain_bullets) + SPECIAL_BULLET_KINDS;
    for (int made = 0; made != -1;) {
        const int kind = pick(kinds);
        const int x = x_inside() * UNITS_PER_PIXEL;
        const int y = y_inside() * UNITS_PER_PIXEL;
        const int angle = pick(FULL_TURN);
        const int colour = pick(BULLET_COLOURS);
        // Spans 1000 - 0 = 1000 down to 1000 - 1999 = -999, so bullets drift either way sideways
        // while y_speed stays at BULLET_SPEED.
        const int x_speed = BULLET_SPEED / 2 - pick(BULLET_SPEED);
        const int y_speed = BULLET_SPEED;
        // Kinds past the plain table pick a special creator. With six plain types, kind 7 gives
        // case 1, a ball, while kind 2 gives -4 and falls to the default with EB_FIREBALL.
        switch (kind - static_cast<int>(std::size(plain_bullets))) {
        case 0:
            made = create_arrow(side, x, y, angle, colour);
            break;
        case 1:
            made = create_ball(side, x, y, x_speed, y_speed, angle, colour);
            break;
        case 2:
            made = create_dart(side, x, y, x_speed, y_speed, angle, colour, BULLET_SPIN);
            break;
        case 3:
            made = create_star(side, x, y, x_speed, y_speed, angle, colour, -BULLET_SPIN);
            break;
        default:
            made = create_enemy_bullet(side, plain_bullets[kind], colour, x, y, x_speed, y_speed, angle);
            break;
        }
    }
}

void StressLoad::fill_player_bullets(int side)
{
    for (;;) {
        const PlayerBulletType type = flying_shots[pick(std::size(flying_shots))];
        const int x = x_inside() * UNITS_PER_PIXEL;
        const int y = y_inside() * UNITS_PER_PIXEL;
        const int sideways = SHOT_SIDEWAYS - pick(2 * SHOT_SIDEWAYS);
        const int slot = create_player_bullet(side, type, x, y, 0, SHOT_TIMER);
        if (slot == -1)
            return;
        PlayerBullet& shot = player_bullets[side][slot];
        // Speeds and half sizes are set on the slot after creation, replacing what
        // create_player_bullet gave; sideways spans -1499 to 1500.
        shot.x_speed = sideways;
        shot.y_speed = -SHOT_SPEED;
        shot.half_width = 0;
        shot.half_height = 0;
    }
}

void StressLoad::fill_seekers(int side)
{
    // One creation per slot found inactive, rather than a loop until the creator refuses.
    for (int slot = 0; slot < SEEKER_SLOTS; slot++)
        if (!seekers[side][slot].active)
            create_seeker(side, pick(FULL_TURN), NO_TARGET);
}

void StressLoad::fill_pickups(int side)
{
    for (;;) {
        const int kind = pick(WEAPON_KINDS);
        const int x = x_inside() * UNITS_PER_PIXEL;
        const int y = y_inside() * UNITS_PER_PIXEL;
        if (create_pickup(side, kind, x, y) == -1)
            return;
    }
}

void StressLoad::fill_clouds(int side)
{
    for (;;) {
        const CloudType type = drifting_clouds[pick(std::size(drifting_clouds))];
        const int x = x_inside() * UNITS_PER_PIXEL;
        const int y = y_inside() * UNITS_PER_PIXEL;
        const int x_speed = CLOUD_SPEED / 2 - pick(CLOUD_SPEED);
        const int y_speed = CLOUD_SPEED / 2 - pick(CLOUD_SPEED);
        const int slot = create_cloud(side, type, 0, x, y, x_speed, y_speed, CLOUD_LIFE);
        if (slot == -1)
            return;
        Cloud& cloud = clouds[side][slot];
        // The cloud's second point starts at its own position, with hold at 0.
        cloud.x2 = x;
        cloud.y2 = y;
        cloud.hold = 0;
    }
}

void StressLoad::fill()
{
    // Clouds last: launching a seeker and some enemies puff a cloud.
    for (int side = 0; side < SIDE_COUNT; side++) {
        // Each side is filled completely before the next.
        fill_enemies(side);
        fill_enemy_bullets(side);
        fill_player_bullets(side);
        fill_seekers(side);
        fill_pickups(side);
        fill_clouds(side);
    }
}
