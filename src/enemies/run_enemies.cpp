#include "enemies/run_enemies.h"

#include "enemies/boss_behaviours.h"
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"

namespace {

// Enemies may stray 150 pixels beyond the left and top edges, where waves
// and bosses enter, but only 70 beyond the right and bottom ones.
constexpr int KEEP_LOW = -149999;
constexpr int KEEP_HIGH_X = 389999;
constexpr int KEEP_HIGH_Y = 549999;

bool strayed(const Enemy& e)
{
    return !e.persistent && (e.x < KEEP_LOW || e.y < KEEP_LOW || e.x > KEEP_HIGH_X || e.y > KEEP_HIGH_Y);
}

void run_behaviour(int side, int slot)
{
    switch (enemy_types[enemies[side][slot].type].behaviour) {
    case BEHAVIOUR_ROUTE:
        run_route_follower(side, slot);
        break;
    case BEHAVIOUR_CRUISER:
        run_cruiser(side, slot);
        break;
    case BEHAVIOUR_DRIFTER:
        run_drifter(side, slot);
        break;
    case BEHAVIOUR_BEAMER:
        run_beamer(side, slot);
        break;
    case BEHAVIOUR_GUNSHIP:
        run_gunship(side, slot);
        break;
    case BEHAVIOUR_CORE_BOSS:
        run_core_boss(side, slot);
        break;
    case BEHAVIOUR_ORBIT_BOSS:
        run_orbit_boss(side, slot);
        break;
    case BEHAVIOUR_SWAP_BOSS:
        run_swap_boss(side, slot);
        break;
    case BEHAVIOUR_MINE:
        run_mine(side, slot);
        break;
    case BEHAVIOUR_CARRIER_BOSS:
        run_carrier_boss(side, slot);
        break;
    case BEHAVIOUR_ESCORT:
        run_escort(side, slot);
        break;
    case BEHAVIOUR_NONE:
        break;
    }
}

} // namespace

void run_enemies()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
            const Enemy& e = enemies[side][slot];
            if (e.type == ENEMY_NONE)
                continue;
            if (strayed(e)) {
                remove_enemy(side, slot);
                continue;
            }
            run_behaviour(side, slot);
        }
}
