#pragma once

#include "enemies/enemy_record.h"
#include "projectiles/clouds.h"

// What the ordinary enemies' explosions are made of: each type's own
// explosion, beside its behaviour, is the one its row names. The bosses run
// their own deaths.
//
// Random terms are drawn in the game's order: values that several
// coordinates share first, then a cloud's life, its speed (y before x) and
// its position (y before x).

// An explosion's centre in its playfield, and its sounds and clouds there.
struct Blast {
    int side;
    int x, y;

    void cloud(CloudType type, int variant, int life) const;
    // A cloud d along angle a from the centre, moving at s along a.
    void cloud_along(CloudType type, int variant, int a, int d, int s, int life) const;
    // A burst scattered up to `reach` around the centre, drifting up to
    // `drift` each way.
    void scattered_burst(int reach, int drift, int base_life, int life_spread) const;
    void big_bang(int base_freq, int freq_spread) const;
    void effect(int id, int base_freq, int freq_spread) const;
};

// Smoke flung out in `groups` fans of five, each fan a random step further
// round than the last.
struct Debris {
    int groups;
    int step_base;
    int variant;
    int distance;
    int speed_base, speed_spread1, speed_spread2;
};
void fling_debris(const Blast& b, const Debris& d);

// The large cruisers and the scatter gunship: six fans of five bursts.
void cruiser_blast(const Blast& b, int fan_variant);

// Discs thrown out in three directions a third of a turn apart.
void disc_triple(const Blast& b, int variant, int life);

// The flower cruisers and the rotor: a thick ring, a ring of discs and,
// for most, one disc left at the centre.
struct DiscBlast {
    int base_freq, freq_spread;
    int ring_variant;
    int disc_variant, disc_life, disc_distance, disc_speed, disc_turn;
    int centre_variant, centre_life;
};
constexpr int NO_CENTRE_DISC = 0;
void disc_blast(const Blast& b, const DiscBlast& d);

// The small fighters: darts, swoopers and divers.
void explode_fighter(int side, const Enemy& e);
