#pragma once

#include <cstdint>

// All of the game's randomness comes from the standard `rand` sequence,
// seeded once from the "Seed" setting. The order of draws is part of the
// game: never make two draws inside one expression.

// An int in [0, n); 0 without drawing when n is 0.
int random_below(int n);
// x or -x.
int random_sign(int x);

// Where the sequence stands: the seed it started from and how many numbers
// `rand` has given since. A game starts wherever the games before it left
// the sequence, so this is what a replay needs to start it again.
struct RandomPosition {
    unsigned seed = 0;
    uint64_t draws = 0;

    bool operator==(const RandomPosition&) const = default;
};

// Seeds the sequence and starts counting its draws.
void seed_random(unsigned seed);
RandomPosition random_position();
// Seeds the sequence again and draws it on to where `position` stood; the
// time taken grows with the draws.
void restore_random_position(const RandomPosition& position);
