#include "player/player_tick.h"

#include "core/player_state.h"
#include "core/random.h"
#include "player/beam_and_lightning.h"
#include "player/capsule_collection.h"
#include "projectiles/clouds.h"

namespace {

constexpr int FLY_IN_RISE = 4000;
constexpr int SWAP_TIMER_STEP = 2;
// The ship changes playfield halfway through the swap.
constexpr int SWAP_CROSSING = 10;
// The secondary lightning sets this; it strikes on the ship's next tick.
constexpr int LIGHTNING_STRIKES = 5;

void count_down(int& timer)
{
    if (timer > 0)
        timer--;
}

// A ring and a burst mark the ship's position in both playfields as it
// crosses over.
void mark_crossing()
{
    for (int side = 0; side < SIDE_COUNT; side++) {
        create_cloud(side, CL_RING, 2, player.x, player.y, 0, 0, 20);
        const int life = 14 + random_below(7);
        create_cloud(side, CL_BURST, 0, player.x, player.y, 0, 0, life);
    }
}

} // namespace

void player_tick()
{
    count_down(player.primary_delay);
    count_down(player.secondary_delay);
    if (player.entry_timer > 0) {
        player.entry_timer--;
        player.y -= FLY_IN_RISE;
    }
    if (player.beam_hold > 0)
        run_beam();
    if (player.lightning_timer == LIGHTNING_STRIKES)
        strike_lightning();
    count_down(player.lightning_timer);
    count_down(player.invulnerable);
    count_down(player.autofire_debounce);
    collect_pickups();

    if (player.swap_timer >= 0) {
        player.swap_timer -= SWAP_TIMER_STEP;
        if (player.swap_timer == SWAP_CROSSING) {
            player.side = player.swap_target;
            mark_crossing();
        }
    }
}
