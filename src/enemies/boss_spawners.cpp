#include "enemies/boss_spawners.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_state.h"

namespace {

// Bosses fly in from above the playfield's middle, heading down.
constexpr int ENTRY_X = PLAYFIELD_CENTRE_X;
constexpr int ENTRY_Y = -80000;
constexpr int ENTRY_SPEED = 2000;

// The swap boss appears near the top and at once takes its place in the
// upper middle, where it hangs for the whole fight.
constexpr int SWAP_CREATION_Y = 10000;
constexpr int SWAP_X = PLAYFIELD_CENTRE_X;
constexpr int SWAP_Y = 120000;

constexpr int CARRIER_HP = 60000;
constexpr int CARRIER_HP_PER_DIFFICULTY = 6000;
constexpr int CARRIER_FIRST_ESCORT = 100;
constexpr int CARRIER_FIRST_SIDE_GUNS = 250;
constexpr int CARRIER_FIRST_PATTERN_CHANGE = 450;
constexpr int CARRIER_FIRST_ATTACK = 150;
constexpr int CARRIER_FIRST_PATTERN = 0;

constexpr int CORE_HP = 150000;
constexpr int CORE_HP_PER_DIFFICULTY = 12000;
// No turret mode yet: the first turret shot is an orb volley.
constexpr int CORE_FIRST_TURRET_MODE = -1;
constexpr int CORE_FIRST_TURRET_SHOT = 100;
constexpr int CORE_FIRST_TURRET_MODE_CHANGE = 140;

constexpr int ORBIT_HP = 80000;
constexpr int ORBIT_HP_PER_DIFFICULTY = 10000;

constexpr int SWAP_HP = 150000;
constexpr int SWAP_HP_PER_DIFFICULTY = 12000;
constexpr int SWAP_FIRST_SIZE = 10;
constexpr int SWAP_FIRST_MINE = 100;
constexpr int SWAP_FIRST_PATTERN = 0;

// The core and orbit bosses' silent pattern: they hold fire until their
// entry is over.
constexpr int NO_ATTACK = 0;

int least_valuable_enemy(int side)
{
    int chosen = 0;
    for (int slot = 1; slot < ENEMY_SLOTS; slot++)
        if (enemy_types[enemies[side][slot].type].score < enemy_types[enemies[side][chosen].type].score)
            chosen = slot;
    return chosen;
}

// One side for the boss, the other for what it sends across.
void choose_boss_side()
{
    boss.side = random_below(SIDE_COUNT);
    boss.other_side = 1 - boss.side;
}

void set_hit_points(int base, int per_difficulty)
{
    boss.hp = base + per_difficulty * game.difficulty;
    boss.max_hp = boss.hp;
}

void set_speed(int side, int slot, int x_speed, int y_speed)
{
    enemies[side][slot].x_speed = x_speed;
    enemies[side][slot].y_speed = y_speed;
}

} // namespace

int create_boss_body(int side, EnemyTypeId type, int x, int y, int angle)
{
    const int slot = create_enemy(side, type, x, y, angle, 0, 0);
    if (slot != -1)
        return slot;
    remove_enemy(side, least_valuable_enemy(side));
    return create_enemy(side, type, x, y, angle, 0, 0);
}

void spawn_carrier_boss()
{
    choose_boss_side();
    boss.slot[0] = create_boss_body(boss.side, BOSS_CARRIER, ENTRY_X, ENTRY_Y, HEADING_DOWN);
    set_hit_points(CARRIER_HP, CARRIER_HP_PER_DIFFICULTY);
    boss.phase = BOSS_ENTRY_PHASE;
    boss.aim_left = 0;
    boss.aim_right = 0;
    boss.spin_angle = 0;
    boss.launch_timer = CARRIER_FIRST_ESCORT;
    boss.gun_timer = CARRIER_FIRST_SIDE_GUNS;
    boss.pattern = CARRIER_FIRST_PATTERN;
    boss.pattern_timer = CARRIER_FIRST_PATTERN_CHANGE;
    boss.attack_timer = CARRIER_FIRST_ATTACK;
    boss.boss_active = 1;
    set_speed(boss.side, boss.slot[0], 0, ENTRY_SPEED);
}

void spawn_core_boss()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        boss.slot[side] = create_boss_body(side, BOSS_CORE, ENTRY_X, ENTRY_Y, HEADING_DOWN);
    // The side-1 body copies the side-0 one, which does all the moving.
    boss.side = 0;
    boss.other_side = 1;
    set_hit_points(CORE_HP, CORE_HP_PER_DIFFICULTY);
    boss.phase = BOSS_ENTRY_PHASE;
    boss.spread_x = 0;
    boss.spread_y = 0;
    boss.wobble = 0;
    boss.turret_mode = CORE_FIRST_TURRET_MODE;
    boss.turret_timer = CORE_FIRST_TURRET_SHOT;
    boss.turret_mode_timer = CORE_FIRST_TURRET_MODE_CHANGE;
    boss.pattern = NO_ATTACK;
    // Neither a beam sweep nor a death sequence carries over from an
    // earlier core boss.
    boss.sweep_timer = 0;
    boss.core_blast_timer = 0;
    boss.boss_active = 1;
    set_speed(0, boss.slot[0], 0, ENTRY_SPEED);
}

void spawn_orbit_boss()
{
    choose_boss_side();
    boss.slot[0] = create_boss_body(boss.side, BOSS_ORBIT, ENTRY_X, ENTRY_Y, HEADING_DOWN);
    set_hit_points(ORBIT_HP, ORBIT_HP_PER_DIFFICULTY);
    boss.phase = BOSS_ENTRY_PHASE;
    boss.boss_active = 1;
    Enemy& body = enemies[boss.side][boss.slot[0]];
    body.x_speed = 0;
    body.y_speed = ENTRY_SPEED;
    body.osc_rising = 0;
    body.osc_speed = 0;
    body.trail1 = 0;
    for (int& wobble : boss.trail)
        wobble = 0;
    boss.orbit_angle = 0;
    boss.orbit_speed = 0;
    boss.orbit_accel = 1;
    boss.counter = 0;
    // Neither the main gun nor the satellites fire before the drift.
    boss.pattern = NO_ATTACK;
    boss.ring_pattern = NO_ATTACK;
}

void spawn_swap_boss()
{
    choose_boss_side();
    boss.slot[0] = create_boss_body(boss.side, BOSS_SWAP, SWAP_X, SWAP_CREATION_Y, HEADING_DOWN);
    Enemy& body = enemies[boss.side][boss.slot[0]];
    body.x = SWAP_X;
    body.y = SWAP_Y;
    body.x_speed = 0;
    body.y_speed = 0;
    set_hit_points(SWAP_HP, SWAP_HP_PER_DIFFICULTY);
    boss.swap_state = SWAP_OPENING;
    boss.swap_size = SWAP_FIRST_SIZE;
    boss.swap_rate = 0;
    boss.swap_pattern = SWAP_FIRST_PATTERN;
    boss.launch_timer = SWAP_FIRST_MINE;
    boss.boss_active = 1;
}
