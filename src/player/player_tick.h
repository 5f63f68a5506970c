#pragma once

// The ship's timers for one tick: weapon cooldowns, the fly-in, the held
// beam and a due lightning strike, protection, taking capsules, and the
// progress of a side swap.
void player_tick();
