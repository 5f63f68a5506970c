#pragma once

// The ship's timers for one tick: weapon cooldowns, the fly-in, protection,
// and the progress of a side swap.
void player_tick();
