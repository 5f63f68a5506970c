/*
 * Sets each enemy type's own starting values: spins, fire timers, burst counts, and the aux,
 * oscillation and trail fields. It uses plain field names and local constants. start_turning
 * serves the crossfire and the rotor, which differ only in their greatest spin. Types with no
 * function here keep only the common values.
 */
#include "enemies/starting_values.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"

// Random draws in the game's order.

namespace {

constexpr int PINWHEEL_FIRST_SHOT = 4;
constexpr int PINWHEEL_BASE_VOLLEYS = 4;
constexpr int DART_UNARMED = 3000;
constexpr int SCATTER_GUNSHIP_FIRST_SHOT = 90;
constexpr int TWIN_GUNSHIP_FIRST_SHOT = 70;
constexpr int TWIN_VOLLEYS = 3;
constexpr int POD_FIRST_SHOT = 50;
constexpr int DIVER_FIRST_SHOT = 50;
constexpr int HEAVY_GUNSHIP_FIRST_SHOT = 50;
constexpr int FLOWER_FIRST_SHOT = 70;
constexpr int FLOWER_FIRST_SHOT_SPREAD = 20;
constexpr int FLAPPER_GUNNER_FIRST_SHOT = 60;
constexpr int MINE_FIRST_SHOT = 55;
constexpr int CROSSFIRE_MOST_SPIN = 10;
constexpr int ROTOR_MOST_SPIN = 24;

// Closed up and unturned, with a random spin either way.
void start_turning(Enemy& e, int most_spin)
{
    e.spin = random_sign(most_spin);
    e.angle = 0;
    e.aux1 = 0;
    e.aux2 = 0;
}

} // namespace

void start_pinwheel(Enemy& e)
{
    // The spin is drawn before the gun angle. Swapping these two calls would change every later
    // random value.
    e.spin = random_sign(10);
    e.aux1 = random_below(ANGLE_FULL_TURN);
    e.aux2 = 0;
    e.fire_timer = PINWHEEL_FIRST_SHOT;
    // On difficulty 0 the first burst has 4 volleys.
    e.burst_count = game.difficulty + PINWHEEL_BASE_VOLLEYS;
}

void start_beamer(Enemy& e)
{
    e.aux1 = 0;
    e.aux2 = 0;
}

void start_dart(Enemy& e)
{
    // It fires only once a waypoint arms it.
    e.fire_timer = DART_UNARMED;
}

void start_scatter_gunship(Enemy& e)
{
    e.fire_timer = SCATTER_GUNSHIP_FIRST_SHOT;
}

void start_twin_gunship(Enemy& e)
{
    e.fire_timer = TWIN_GUNSHIP_FIRST_SHOT;
    e.burst_count = TWIN_VOLLEYS;
}

void start_pod(Enemy& e)
{
    e.aux1 = 0;
    e.fire_timer = POD_FIRST_SHOT;
}

void start_diver(Enemy& e)
{
    e.fire_timer = DIVER_FIRST_SHOT;
}

void start_crossfire(Enemy& e)
{
    start_turning(e, CROSSFIRE_MOST_SPIN);
}

void start_heavy_gunship(Enemy& e)
{
    e.aux1 = 0;
    e.aux2 = 0;
    e.fire_timer = HEAVY_GUNSHIP_FIRST_SHOT;
}

void start_flapper(Enemy& e)
{
    // The gunner's version also zeroes trail2 and sets a first shot.
    e.osc_rising = 0;
    e.osc_speed = 0;
    e.trail1 = 0;
}

void start_flower(Enemy& e)
{
    // The quad gun's aux1 keeps the creation angle: its guns' base angle.
    e.angle = 0;
    // The first shot comes at 70 plus a draw below 20. A draw of 5 gives 75 ticks.
    e.fire_timer = FLOWER_FIRST_SHOT + random_below(FLOWER_FIRST_SHOT_SPREAD);
}

void start_flapper_gunner(Enemy& e)
{
    e.osc_rising = 0;
    e.osc_speed = 0;
    e.trail1 = 0;
    e.trail2 = 0;
    e.fire_timer = FLAPPER_GUNNER_FIRST_SHOT;
}

void start_kept_boss(Enemy& e)
{
    // strayed() in run_enemies checks persistent, so the bounds removal skips these bosses.
    e.persistent = 1;
}

void start_rotor(Enemy& e)
{
    start_turning(e, ROTOR_MOST_SPIN);
}

void start_mine(Enemy& e)
{
    e.fire_timer = MINE_FIRST_SHOT;
}
