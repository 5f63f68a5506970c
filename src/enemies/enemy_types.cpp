/*
 * Fills the table that the enemy code looks up by type number to find each type's figures and
 * routines. Creating an enemy applies its row's starting values, a wave's entry calls its enter,
 * every tick calls run, and damage goes through take_damage, which for ordinary enemies ends in
 * explode, the capsule and the score. Rows for numbers the game never creates are empty, and any
 * field a row leaves out stays zero or null, so a routine may only be called for rows that name
 * it. The four boss rows name spawn_boss and a hurt routine on the shared boss pool, instead of
 * enter and explode.
 */
#include "enemies/enemies.h"

#include "enemies/beamer.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_movement.h"
#include "enemies/boss_spawners.h"
#include "enemies/crossfire.h"
#include "enemies/cruiser_flight.h"
#include "enemies/curler.h"
#include "enemies/diver.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_explosions.h"
#include "enemies/enemy_guns.h"
#include "enemies/escort.h"
#include "enemies/flapper.h"
#include "enemies/flapper_gunner.h"
#include "enemies/flapper_wings.h"
#include "enemies/flower_cruisers.h"
#include "enemies/gunship_phases.h"
#include "enemies/heavy_gunship.h"
#include "enemies/mine.h"
#include "enemies/pinwheel.h"
#include "enemies/pods.h"
#include "enemies/quad_gun.h"
#include "enemies/rotor.h"
#include "enemies/route_followers.h"
#include "enemies/scatter_gunship.h"
#include "enemies/scatterer.h"
#include "enemies/starburst.h"
#include "enemies/trident.h"
#include "enemies/twin_flapper.h"
#include "enemies/twin_gunship.h"

#include <iterator>

namespace {

// The flower cruisers each get a speed of their own.
constexpr int FLOWER_SPEED_SPREAD = 1000;

// Indexed by type number; a field a row leaves out is zero or none.
constexpr EnemyType rows[] = {
    {},
    {},
    {},
    // 3 ENEMY_PINWHEEL
    {.name = "pinwheel", .hp = 8000, .size = 44000, .speed = 1100, .turn_rate = 1, .score = 40,
     .set_starting_values = start_pinwheel, .enter = enter_cruiser, .run = run_pinwheel,
     .take_damage = lose_hit_points, .explode = explode_pinwheel},
    {},
    {},
    {},
    {},
    // 8 ENEMY_BEAMER
    {.name = "beamer", .hp = 8000, .size = 38000, .speed = 2000, .turn_rate = 4, .sink_accel = 250, .score = 50,
     .set_starting_values = start_beamer, .enter = enter_beamer, .run = run_beamer, .take_damage = lose_hit_points,
     .explode = explode_beamer},
    // 9 ENEMY_DART
    {.name = "dart", .hp = 200, .size = 20000, .speed = 3000, .turn_rate = 8, .score = 5,
     .set_starting_values = start_dart, .enter = enter_route, .run = run_route_follower,
     .fire_aimed_shot = fire_small_orb, .take_damage = lose_hit_points, .explode = explode_fighter},
    // 10 ENEMY_SCATTER_GUNSHIP
    {.name = "scatter_gunship", .hp = 5000, .size = 38000, .speed = 120, .turn_rate = 1, .score = 25,
     .set_starting_values = start_scatter_gunship, .enter = enter_gunship, .run = run_scatter_gunship,
     .take_damage = lose_hit_points, .explode = explode_scatter_gunship},
    // 11 ENEMY_TWIN_GUNSHIP
    {.name = "twin_gunship", .hp = 5000, .size = 38000, .speed = 120, .turn_rate = 8, .score = 25,
     .set_starting_values = start_twin_gunship, .enter = enter_gunship, .run = run_twin_gunship,
     .take_damage = lose_hit_points, .explode = explode_twin_gunship},
    // 12 ENEMY_POD
    {.name = "pod", .hp = 1000, .size = 24000, .speed = 120, .turn_rate = 5, .score = 10,
     .set_starting_values = start_pod, .enter = enter_gunship, .run = run_pod, .take_damage = lose_hit_points,
     .explode = explode_pod},
    // 13 ENEMY_BIG_POD
    {.name = "big_pod", .hp = 1500, .size = 24000, .speed = 140, .turn_rate = 8, .score = 15,
     .set_starting_values = start_pod, .enter = enter_gunship, .run = run_big_pod, .take_damage = lose_hit_points,
     .explode = explode_big_pod},
    // 14 ENEMY_SWOOPER
    {.name = "swooper", .hp = 200, .size = 19000, .speed = 3000, .turn_rate = 8, .score = 5, .enter = enter_route,
     .run = run_route_follower, .fire_aimed_shot = fire_small_orb, .take_damage = lose_hit_points,
     .explode = explode_fighter},
    // 15 ENEMY_DIVER
    {.name = "diver", .hp = 200, .size = 16000, .speed = 3000, .turn_rate = 8, .score = 5,
     .set_starting_values = start_diver, .enter = enter_drifting, .run = run_drifter,
     .fire_aimed_shot = fire_diver_orb, .take_damage = lose_hit_points, .explode = explode_fighter},
    // 16 ENEMY_CROSSFIRE
    {.name = "crossfire", .hp = 5000, .size = 44000, .speed = 800, .turn_rate = 1, .score = 30,
     .carries_capsule = true, .set_starting_values = start_crossfire, .enter = enter_cruiser, .run = run_crossfire,
     .take_damage = lose_hit_points, .explode = explode_crossfire},
    // 17 ENEMY_HEAVY_GUNSHIP
    {.name = "heavy_gunship", .hp = 5000, .size = 38000, .speed = 120, .turn_rate = 1, .score = 40,
     .set_starting_values = start_heavy_gunship, .enter = enter_gunship, .run = run_heavy_gunship,
     .take_damage = lose_hit_points, .explode = explode_heavy_gunship},
    // 18 BOSS_CORE
    {.name = "boss_core", .hp = 50000, .size = 55000, .speed = 120, .turn_rate = 1, .score = 250,
     .spawn_boss = spawn_core_boss, .run = run_core_boss, .take_damage = hurt_core_boss},
    // 19 ENEMY_FLAPPER
    {.name = "flapper", .hp = 300, .size = 20000, .speed = 4000, .turn_rate = 12, .score = 5,
     .set_starting_values = start_wings, .enter = enter_route, .run = run_flapper,
     .fire_aimed_shot = fire_flapper_arrow, .take_damage = lose_hit_points, .explode = explode_flapper},
    // 20 ENEMY_TRIDENT
    {.name = "trident", .hp = 5000, .size = 37000, .speed = 900, .speed_spread = FLOWER_SPEED_SPREAD, .turn_rate = 1,
     .score = 20, .set_starting_values = start_flower, .enter = enter_cruiser, .run = run_trident,
     .take_damage = lose_hit_points, .explode = explode_trident},
    // 21 ENEMY_STARBURST
    {.name = "starburst", .hp = 6000, .size = 37000, .speed = 900, .speed_spread = FLOWER_SPEED_SPREAD, .turn_rate = 1,
     .score = 20, .set_starting_values = start_flower, .enter = enter_cruiser, .run = run_starburst,
     .take_damage = lose_hit_points, .explode = explode_starburst},
    // 22 ENEMY_QUAD_GUN
    {.name = "quad_gun", .hp = 6000, .size = 44000, .speed = 900, .speed_spread = FLOWER_SPEED_SPREAD, .turn_rate = 1,
     .score = 20, .set_starting_values = start_flower, .enter = enter_cruiser, .run = run_quad_gun,
     .take_damage = lose_hit_points, .explode = explode_quad_gun},
    // 23 ENEMY_SCATTERER
    {.name = "scatterer", .hp = 7000, .size = 44000, .speed = 900, .speed_spread = FLOWER_SPEED_SPREAD, .turn_rate = 1,
     .score = 20, .set_starting_values = start_flower, .enter = enter_cruiser, .run = run_scatterer,
     .take_damage = lose_hit_points, .explode = explode_scatterer},
    // 24 ENEMY_CURLER
    {.name = "curler", .hp = 5000, .size = 44000, .speed = 900, .speed_spread = FLOWER_SPEED_SPREAD, .turn_rate = 1,
     .score = 20, .set_starting_values = start_flower, .enter = enter_cruiser, .run = run_curler,
     .take_damage = lose_hit_points, .explode = explode_curler},
    // 25 ENEMY_TWIN_FLAPPER
    {.name = "twin_flapper", .hp = 300, .size = 20000, .speed = 3000, .turn_rate = 24, .score = 5,
     .set_starting_values = start_wings, .enter = enter_route, .run = run_twin_flapper,
     .fire_aimed_shot = fire_twin_flapper_arrows, .take_damage = lose_hit_points, .explode = explode_twin_flapper},
    // 26 ENEMY_FLAPPER_GUNNER
    {.name = "flapper_gunner", .hp = 4000, .size = 42000, .speed = 2200, .turn_rate = 12, .score = 25,
     .set_starting_values = start_flapper_gunner, .enter = enter_route, .run = run_flapper_gunner,
     .take_damage = lose_hit_points, .explode = explode_flapper_gunner},
    // 27 BOSS_ORBIT
    {.name = "boss_orbit", .hp = 50000, .size = 35000, .speed = 120, .turn_rate = 1, .score = 200,
     .set_starting_values = start_kept_boss, .spawn_boss = spawn_orbit_boss, .run = run_orbit_boss,
     .take_damage = hurt_orbit_boss},
    // 28 ENEMY_ROTOR
    {.name = "rotor", .hp = 5000, .size = 24000, .speed = 900, .turn_rate = 1, .score = 30, .carries_capsule = true,
     .set_starting_values = start_rotor, .enter = enter_cruiser, .run = run_rotor, .take_damage = lose_hit_points,
     .explode = explode_rotor},
    // 29 BOSS_SWAP
    {.name = "boss_swap", .hp = 50000, .size = 30000, .speed = 0, .turn_rate = 0, .score = 350,
     .spawn_boss = spawn_swap_boss, .run = run_swap_boss, .take_damage = hurt_swap_boss},
    // 30 ENEMY_MINE
    {.name = "mine", .hp = 200, .size = 13000, .speed = 0, .turn_rate = 0, .score = 0,
     .set_starting_values = start_mine, .enter = enter_mine, .run = run_mine, .take_damage = lose_hit_points,
     .explode = explode_mine},
    // 31 BOSS_CARRIER
    {.name = "boss_carrier", .hp = 50000, .size = 60000, .speed = 120, .turn_rate = 1, .score = 200,
     .set_starting_values = start_kept_boss, .spawn_boss = spawn_carrier_boss, .run = run_carrier_boss,
     .take_damage = hurt_carrier_boss},
    // 32 ENEMY_ESCORT
    {.name = "escort", .hp = 200, .size = 13000, .speed = 0, .turn_rate = 0, .score = 0, .enter = enter_escort,
     .run = run_escort, .fire_aimed_shot = fire_escort_orb, .take_damage = lose_hit_points, .explode = explode_escort},
};
// This checks only the count. The table is positional: a row's index is its type number only
// because the rows stand in order, with empty rows for 1, 2 and 4 to 7. A row added or dropped in
// the middle shifts every later type onto the wrong routines and passes this check, as long as the
// total stays 33. Designated initialisers must also follow the struct's field order, so a row that
// names fields out of order does not compile.
static_assert(std::size(rows) == ENEMY_TYPE_COUNT, "one row per enemy type number");

} // namespace

// Exposes the private array as a read-only reference to exactly ENEMY_TYPE_COUNT rows, so the size
// is part of the type seen by every user. Because the reference is bound to a constexpr array with
// static storage, it is set before any code runs.
const EnemyType (&enemy_types)[ENEMY_TYPE_COUNT] = rows;
