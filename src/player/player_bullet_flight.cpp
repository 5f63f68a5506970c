#include "player/player_shots.h"

#include "core/random.h"
#include "core/scatter.h"
#include "player/seeker_flight.h"
#include "player/shot_bursts.h"
#include "projectiles/clouds.h"
#include "projectiles/seekers.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int STRAIGHT_SHOT_SPEED = 16000; // thin and heavy shots
constexpr int CHARGE_WAVE_SPEED = 5000;
constexpr int RING_SPEED = 10000;
constexpr int BOMB_SPEED = 13000;
// A shot is gone once it is 10 pixels past the top edge.
constexpr int TOP_EXIT = -9999;
// An aimed shot fired at an enemy level with or below the ship never passes
// the top edge. Once it is farther out than any enemy can be touched
// (enemies stray up to 150 pixels out, and the largest reaches 60 pixels
// from its centre) it is dropped rather than flying on for ever.
constexpr int AIMED_SHOT_LOWEST_X = -250000;
constexpr int AIMED_SHOT_HIGHEST_X = 570000;
constexpr int AIMED_SHOT_LOWEST_Y = 730000;
constexpr int BOMB_TRAIL_SCATTER = 4000;
constexpr int BLAST_HALF_EXTENT = 10000;
// A blast shrinks by a pixel of half extent a tick over its last ticks.
constexpr int BLAST_SHRINK_TICKS = 10;
constexpr int WAVE_BAR_WIDTH = 10;
constexpr int WAVE_FLARE_WIDTH = 5;

void remove_if_off_the_top(int side, int slot)
{
    if (player_bullets[side][slot].y < TOP_EXIT)
        remove_player_bullet(side, slot);
}

void remove_if_far_away(int side, int slot)
{
    const PlayerBullet& b = player_bullets[side][slot];
    if (b.x < AIMED_SHOT_LOWEST_X || b.x > AIMED_SHOT_HIGHEST_X || b.y > AIMED_SHOT_LOWEST_Y)
        remove_player_bullet(side, slot);
}

// A shot that bursts on the first enemy it touches, or leaves at the top.
void test_then_leave(int side, int slot)
{
    if (!player_bullet_hits_enemy(side, slot, HIT_AND_REMOVE))
        remove_if_off_the_top(side, slot);
}

// Thin and heavy shots.
void fly_straight_up(int side, int slot)
{
    player_bullets[side][slot].y -= STRAIGHT_SHOT_SPEED;
    test_then_leave(side, slot);
}

// Each shot of a stream climbs at its own speed.
void fly_stream(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    b.y -= stream_climb(b);
    test_then_leave(side, slot);
}

// The wave is seen only through the bars and flares it leaves behind,
// brighter after it has touched an enemy: a bar every fourth tick and a
// flare two ticks after each.
void leave_wave_clouds(int side, PlayerBullet& wave)
{
    const int k = (wave_charge(wave) - 250) / 30;
    if (wave.timer % 4 == 0) {
        const CloudType type = wave.hit ? CL_WAVE_HIT_BAR : CL_WAVE_BAR;
        wave.hit = 0;
        const int life = 36 + k + random_below(30 + k);
        create_cloud(side, type, WAVE_BAR_WIDTH, wave.x, wave.y, 0, 0, life);
    }
    if (wave.timer % 4 == 2) {
        const CloudType type = wave.hit ? CL_WAVE_HIT_FLARE : CL_WAVE_FLARE;
        wave.hit = 0;
        const int life = 10 + k + random_below(10 + k);
        const int cloud = create_cloud(side, type, WAVE_FLARE_WIDTH, wave.x, wave.y, 0, 0, life);
        if (cloud != -1)
            clouds[side][cloud].hold = 2 + k / 5 + random_below(3);
    }
}

void fly_charge_wave(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    b.y -= CHARGE_WAVE_SPEED;
    if (player_bullet_hits_enemy(side, slot, HIT_AND_REPORT))
        b.hit = 1;
    b.timer--;
    leave_wave_clouds(side, b);
    remove_if_off_the_top(side, slot);
}

void fly_ring(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    b.y -= RING_SPEED;
    b.timer--;
    const int k = std::min(SHOT_TIMER - b.timer, RING_GROWTH_TICKS);
    b.half_width = k * (shot_power(b) + 8) / 8 * 1000;
    b.half_height = b.half_width;
    test_then_leave(side, slot);
}

// A bomb turns into a blast where it strikes, with a burst and a green ring.
void burst_bomb(int side, int slot)
{
    const PlayerBullet bomb = player_bullets[side][slot];
    const int power = shot_power(bomb);
    const int blast = create_player_bullet(side, PB_BLAST, bomb.x, bomb.y, power, power * 10 + 20);
    if (blast != -1) {
        player_bullets[side][blast].half_width = BLAST_HALF_EXTENT;
        player_bullets[side][blast].half_height = BLAST_HALF_EXTENT;
    }
    const int burst_life = 22 + random_below(4);
    create_cloud(side, CL_BURST, 1, bomb.x, bomb.y, 0, 0, burst_life);
    const int ring_life = 25 + random_below(10);
    create_cloud(side, CL_GREEN_RING, 0, bomb.x, bomb.y, 0, 0, ring_life);
    remove_player_bullet(side, slot);
}

// On its way up a bomb trails small green rings.
void fly_bomb(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    b.y -= BOMB_SPEED;
    if (player_bullet_hits_enemy(side, slot, HIT_AND_REPORT)) {
        burst_bomb(side, slot);
        return;
    }
    const int life = 5 + random_below(10);
    const ScatteredPoint at = scatter_point(b.x, b.y, BOMB_TRAIL_SCATTER);
    create_cloud(side, CL_GREEN_RING, 0, at.x, at.y, 0, 0, life);
    remove_if_off_the_top(side, slot);
}

void fly_blast(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    player_bullet_hits_enemy(side, slot, HIT_AND_PIERCE);
    b.timer--;
    if (b.timer < BLAST_SHRINK_TICKS) {
        b.half_width = b.timer * 1000;
        b.half_height = b.half_width;
    }
    if (b.timer < 1)
        remove_player_bullet(side, slot);
}

// Angled and aimed shots fly with the speeds their weapon gave them; false
// once the shot has burst on an enemy.
bool steer(int side, int slot)
{
    PlayerBullet& b = player_bullets[side][slot];
    b.x += b.x_speed;
    b.y += b.y_speed;
    return !player_bullet_hits_enemy(side, slot, HIT_AND_REMOVE);
}

void fly_angled(int side, int slot)
{
    if (steer(side, slot))
        remove_if_off_the_top(side, slot);
}

void fly_aimed(int side, int slot)
{
    if (!steer(side, slot))
        return;
    remove_if_off_the_top(side, slot);
    remove_if_far_away(side, slot);
}

constexpr PlayerBulletFlight angled_shot = {.fly = fly_angled, .burst = burst<0, 6, 4>};

// Indexed by type number, beside the rows of `player_bullet_rows`.
constexpr PlayerBulletFlight rows[] = {
    /* 0 PB_NONE */ {},
    /* 1 PB_THIN */ {.fly = fly_straight_up, .burst = burst<0, 10, 5>},
    /* 2 PB_CHARGE */ {.fly = fly_charge_wave},
    /* 3 PB_HEAVY */ {.fly = fly_straight_up, .burst = burst_heavy},
    /* 4 PB_ANGLED */ angled_shot,
    /* 5 */ angled_shot,
    /* 6 */ angled_shot,
    /* 7 */ angled_shot,
    /* 8 PB_ANGLED_LAST */ angled_shot,
    /* 9 PB_RING */ {.fly = fly_ring, .burst = burst_ring},
    /* 10 */ {},
    /* 11 PB_AIMED */ {.fly = fly_aimed, .burst = burst<2, 10, 5>},
    /* 12 PB_STREAM */ {.fly = fly_stream, .burst = burst<2, 15, 7>},
    // The bomb bursts into a blast of its own.
    /* 13 PB_BOMB */ {.fly = fly_bomb},
    /* 14 PB_BLAST */ {.fly = fly_blast},
};
static_assert(std::size(rows) == PLAYER_BULLET_TYPE_COUNT, "one flight row per shot type number");

} // namespace

const PlayerBulletFlight (&player_bullet_flights)[PLAYER_BULLET_TYPE_COUNT] = rows;

void run_player_bullets()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < PLAYER_BULLET_SLOTS; slot++)
            if (const auto fly = player_bullet_flights[player_bullets[side][slot].type].fly)
                fly(side, slot);
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < SEEKER_SLOTS; slot++)
            if (seekers[side][slot].active)
                run_seeker(side, slot);
}
