#include "player/weapons.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "enemies/enemies.h"
#include "enemies/target_distances.h"
#include "player/controls.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "sound/effects.h"

#include <algorithm>

namespace {

// Below this a charge fizzles; each full hundred launches one seeker.
constexpr int LEAST_CHARGE = 100;
constexpr int CHARGE_PER_SEEKER = 100;
// From here on a charge wave goes out in the other playfield as well.
constexpr int LEAST_WAVE_CHARGE = 300;
constexpr int WAVE_START_ABOVE_SHIP = 3000;

// Launch directions, fanning out from straight down to both sides (less a
// quarter turn): an odd number of seekers starts at the first, an even
// number at the second, so the fan is always balanced.
constexpr int launch_angles[] = {512, 576, 448, 640, 384, 704, 320, 256, -256};

void send_charge_wave(int charge)
{
    const int side = 1 - player.side;
    create_player_bullet(side, PB_CHARGE, player.x, player.y - WAVE_START_ABOVE_SHIP, charge, SHOT_TIMER);
    play_effect_volume(side, SND_WAVE, 2 * (1100 - charge), 250, player.x);
}

} // namespace

void release_charge()
{
    if (player.swap_timer > 0)
        return;
    const int charge = std::min(player.charge, MAX_CHARGE);
    player.charge = 0;
    if (charge < LEAST_CHARGE)
        return;
    if (charge >= LEAST_WAVE_CHARGE)
        send_charge_wave(charge);

    const int side = player.side;
    const int seeker_count = charge / CHARGE_PER_SEEKER;
    const int first_angle = seeker_count % 2 == 0 ? 1 : 0;
    int targets[TARGET_LIST_LENGTH];
    pick_targets(side, targets, player.x, player.y);
    for (int i = 0; i < seeker_count; i++)
        create_seeker(side, launch_angles[first_angle + i] - ANGLE_QUARTER_TURN, targets[i]);
    play_effect_volume(side, SND_CIRCLE, 400 + 50 * seeker_count, 100 + 15 * seeker_count, player.x);
}

void pick_targets(int side, int (&targets)[TARGET_LIST_LENGTH], int x, int y)
{
    for (int& target : targets)
        target = NO_TARGET;
    if (measure_distances(side, x, y) == 0)
        return;
    for (int& target : targets) {
        const int nearest = nearest_measured_enemy(side);
        if (nearest == -1)
            return;
        target = nearest;
        enemies[side][nearest].target_distance = FAR_AWAY;
    }
}
