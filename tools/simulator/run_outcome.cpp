#include "run_outcome.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"

namespace {

int live_boss_bodies()
{
    int bodies = 0;
    for (EnemyTypeId type : {BOSS_CORE, BOSS_ORBIT, BOSS_SWAP, BOSS_CARRIER})
        for (int side = 0; side < SIDE_COUNT; side++)
            bodies += count_enemies(side, type);
    return bodies;
}

} // namespace

void RunOutcome::update(bool running)
{
    // A boss is destroyed when its last body goes with its hit points used
    // up: at once for most, at the end of its death sequence for the core
    // boss. The swap boss's jump makes its new body before it removes the
    // old one.
    const int bodies = live_boss_bodies();
    if (boss_bodies_ > 0 && bodies == 0 && boss.hp == 0)
        bosses_destroyed_++;
    boss_bodies_ = bodies;
    ended_ = !running;
}

void RunOutcome::print_json(std::FILE* out) const
{
    const bool game_over = ended_ && !player.alive;
    const bool won = ended_ && player.alive;
    std::fprintf(out, "\"bosses_destroyed\": %d, \"stage_reached\": %d, \"won\": %s, \"game_over\": %s",
                 bosses_destroyed_, game.stage, won ? "true" : "false", game_over ? "true" : "false");
}
