#pragma once

// All of the game's randomness comes from the standard `rand` sequence,
// seeded once from the "Seed" setting. The order of draws is part of the
// game: never make two draws inside one expression.

// An int in [0, n); 0 without drawing when n is 0.
int random_below(int n);
// x or -x.
int random_sign(int x);
