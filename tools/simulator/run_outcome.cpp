#include "run_outcome.h"

#include "core/game_state.h"
#include "enemies/boss_state.h"
#include "player/player.h"

void RunOutcome::update(bool running)
{
    // A boss fights while it is active with hit points left; its death takes
    // either away, and nothing else ends a fight.
    const bool fighting = boss.boss_active && boss.hp > 0;
    if (boss_fighting_ && !fighting)
        bosses_destroyed_++;
    boss_fighting_ = fighting;
    ended_ = !running;
}

void RunOutcome::print_json(std::FILE* out) const
{
    const bool game_over = ended_ && !player.alive;
    const bool won = ended_ && player.alive;
    std::fprintf(out, "\"bosses_destroyed\": %d, \"stage_reached\": %d, \"won\": %s, \"game_over\": %s",
                 bosses_destroyed_, game.stage, won ? "true" : "false", game_over ? "true" : "false");
}
