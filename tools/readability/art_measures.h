#pragma once

#include "report_rows.h"

// Measures of the generated pictures as they show in play. They need the
// graphics prepared as the game prepares them.

// The ship's outline against the backdrop under it, on every backdrop of
// both stages, at every place the ship can fly.
void measure_ship_outlines(Report& report);
// How much of each backdrop and of the tiles could pass for a bullet.
void measure_bullet_likeness(Report& report);
// How far the hues of the shots drawn on our sheet lie from every hue an
// enemy bullet shows.
void measure_shot_hues(Report& report);
// The flame over the hull, the depth of the backdrops and the lettering.
void measure_art_details(Report& report);
