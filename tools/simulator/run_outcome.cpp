#include "run_outcome.h"

#include "core/game_state.h"
#include "enemies/boss_state.h"
#include "player/player.h"

void RunOutcome::update(bool running)
{
    // A boss's death takes its hit points to 0 while it is still active; a
    // new boss starts with all of them.
    const bool dying = boss.boss_active && boss.hp == 0;
    if (dying && !boss_dying_)
        bosses_destroyed_++;
    boss_dying_ = dying;
    ended_ = !running;
}

void RunOutcome::print_json(std::FILE* out) const
{
    const bool game_over = ended_ && !player.alive;
    const bool won = ended_ && player.alive;
    std::fprintf(out, "\"bosses_destroyed\": %d, \"stage_reached\": %d, \"won\": %s, \"game_over\": %s",
                 bosses_destroyed_, game.stage, won ? "true" : "false", game_over ? "true" : "false");
}
