#pragma once

#include "core/angles.h"
#include "enemies/enemies.h"

// The large enemies that cross the playfield firing their gun patterns:
// their wave starts them towards the entry's aim point and they never
// steer or brake again, leaving through the bottom edge.

// Most cruisers' guns are heard louder than the small fighters'.
constexpr int CRUISER_GUN_VOLUME = 200;

inline int wrapped(int angle)
{
    return angle & ANGLE_MASK;
}

// The pinwheel settles and the crossfire opens only well inside the
// playfield, between 25 and 400 pixels down.
inline bool well_inside(const Enemy& e)
{
    constexpr int BAND_TOP = 25000;
    constexpr int BAND_BOTTOM = 400000;
    return e.y > BAND_TOP && e.y < BAND_BOTTOM;
}

// Towards the entry's aim point: straight down from a straight-down wave.
void enter_cruiser(Enemy& e, const EnemyEntry& entry);

// The crossfire and the rotor: closed up and unturned, with a random spin
// up to `most_spin` either way.
void start_turning(Enemy& e, int most_spin);
