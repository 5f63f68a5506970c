#include "game/practice.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "enemies/boss_state.h"
#include "stages/enemy_spawns.h"

#include <strings.h>

namespace {

// Enough to hurt a boss from the first tick, short of what a long stage
// builds up.
constexpr int PRACTICE_WEAPON_KIND = 0;
constexpr int PRACTICE_WEAPON_POWER = 3;

} // namespace

const PracticeBoss practice_bosses[PRACTICE_BOSS_COUNT] = {
    {"CARRIER", 1, BOSS_CARRIER},
    {"CORE", 1, BOSS_CORE},
    {"ORBIT", 2, BOSS_ORBIT},
    {"SWAP", 2, BOSS_SWAP},
};

bool practising()
{
    return game.practice_boss != NO_PRACTICE;
}

const PracticeBoss& practice_boss()
{
    return practice_bosses[game.practice_boss - 1];
}

int practice_boss_named(std::string_view name)
{
    for (int b = 0; b < PRACTICE_BOSS_COUNT; b++) {
        const std::string_view row_name = practice_bosses[b].name;
        if (name.size() == row_name.size() && strncasecmp(name.data(), row_name.data(), name.size()) == 0)
            return b + 1;
    }
    return NO_PRACTICE;
}

void set_up_practice()
{
    for (int w : {PRIMARY, SECONDARY}) {
        player.weapon_kind[w] = PRACTICE_WEAPON_KIND;
        player.weapon_power[w] = PRACTICE_WEAPON_POWER;
    }
    // No boss is active after a new game's set-up, so it always comes in.
    spawn_enemy({practice_boss().type, 0, 0, 0});
}

void check_practice_boss_fallen()
{
    // The core boss keeps its record active through its death sequence and
    // starts the countdown itself at the end of it, as the swap boss does at
    // its fall.
    if (practising() && !boss.boss_active && player.alive && game.stage_complete_timer == 0)
        start_stage_complete();
}
