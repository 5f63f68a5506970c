#pragma once

#include <allegro.h>

// Rims every drawn shape of a backdrop with ink 1 where it meets the index-2
// ground, in place.
void outline_colour_2(BITMAP* bitmap);
