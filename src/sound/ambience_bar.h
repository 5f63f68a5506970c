#pragma once

// Ends an improvised bar: plays it again while repeats are left, else draws
// the next combination of drums, bass and melody.
void start_next_bar();
