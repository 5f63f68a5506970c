#pragma once

// A seeker's tick: it searches for a target while it has none, steers
// towards it under thrust and drag, leaves its trail, and strikes or runs
// out of fuel.
void run_seeker(int side, int slot);
// Returns 1 when the seeker struck an enemy and is gone.
int seeker_hits_enemy(int side, int slot);
