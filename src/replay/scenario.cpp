/*
 * Sorts a scenario's enemy spawns by tick and applies the scenario to a running game. start arms
 * the ship once. before_tick is then called for each tick in order and walks a cursor through the
 * spawn list. The cursor only moves forward, so the spawns must be put in order by order_spawns
 * before the run.
 */
#include "replay/scenario.h"

#include "core/player_state.h"

#include <algorithm>

namespace {

bool earlier(const SpawnRequest& a, const SpawnRequest& b)
{
    return a.tick < b.tick;
}

} // namespace

void order_spawns(std::vector<SpawnRequest>& spawns)
{
    std::stable_sort(spawns.begin(), spawns.end(), earlier);
}

bool spawns_in_order(const std::vector<SpawnRequest>& spawns)
{
    return std::is_sorted(spawns.begin(), spawns.end(), earlier);
}

void ScenarioRun::start() const
{
    if (!scenario_.weapons)
        return;
    for (int w : {PRIMARY, SECONDARY}) {
        player.weapon_kind[w] = scenario_.weapons->kind[w];
        player.weapon_power[w] = scenario_.weapons->power[w];
    }
}

bool ScenarioRun::before_tick(int64_t tick)
{
    bool all_made = true;
    const std::vector<SpawnRequest>& spawns = scenario_.spawns;
    // The cursor steps over any spawn whose tick has already passed without making it. For
    // example, with spawns at ticks 0, 2 and 2, calling tick 2 skips the first and makes the other
    // two.
    for (; next_spawn_ < spawns.size() && spawns[next_spawn_].tick <= tick; next_spawn_++)
        if (spawns[next_spawn_].tick == tick && !spawn_enemy(spawns[next_spawn_]))
            all_made = false;
    // This is set again on every tick, so the protection cannot wear off during a run.
    if (scenario_.invulnerable)
        player.invulnerable = ALWAYS_PROTECTED;
    return all_made;
}
