#pragma once

#include <array>
#include <cstdint>

// All of the game's randomness comes from the standard `rand` sequence,
// seeded once from the "Seed" setting. The order of draws is part of the
// game: never make two draws inside one expression.

// An int in [0, n); 0 without drawing when n is 0.
int random_below(int n);
// x or -x.
int random_sign(int x);
// An int in [0, n) other than `avoided`, drawn again while it is the one
// avoided. No real sequence repeats a number long, but a forged state (all
// its words zero) draws 0 for ever: after so many draws the next number
// round from `avoided` is taken, without a draw, so nothing can hang.
int random_below_except(int n, int avoided);
constexpr int RANDOM_REDRAW_LIMIT = 1000;

// The C library's generator as a copy: its place word (which of its words
// comes next) and its 31 words of lagged sums. `rand` runs on the state
// that `initstate` and `setstate` let a program hold and swap, so a copy
// resumes the sequence exactly where it was taken, however long it ran.
constexpr int RANDOM_STATE_WORDS = 32;
using RandomState = std::array<uint32_t, RANDOM_STATE_WORDS>;

// Where the sequence stands: the seed it started from, for the record, and
// the generator's state. A game starts wherever the games before it left
// the sequence, so this is what a replay needs to start it again.
struct RandomPosition {
    unsigned seed = 0;
    RandomState state{};

    bool operator==(const RandomPosition&) const = default;
};

// Seeds the sequence.
void seed_random(unsigned seed);
RandomPosition random_position();
// Whether `state` is one the library can resume from: its place word names
// one of its words. Any other would send it reading outside its buffer.
bool random_state_resumable(const RandomState& state);
// Whether a seed and any number of draws can lead to `state`. The lowest
// bits of the 31 words run a linear recurrence of their own, which never
// reaches all zero from a seeded start: words that are all even (all zero
// among them, where every draw is 0) come from no game.
bool random_state_reachable(const RandomState& state);
// Resumes the sequence from a resumable state, at once.
void restore_random_position(const RandomPosition& position);
