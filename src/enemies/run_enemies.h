#pragma once

// The enemies' tick: strays far outside their playfield are dropped, every
// other enemy runs the routine its row names. Side 0 first, slots in
// order.
void run_enemies();
