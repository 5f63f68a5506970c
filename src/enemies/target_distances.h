#pragma once

// The weapons that pick their own enemies measure every slot of a side into
// the enemies' `target_distance`, in tenths of a pixel, then take the
// nearest.

// What a free slot measures: farther than any enemy can be.
constexpr int FAR_AWAY = 700000;

// Straight-line distances from (x, y); returns how many enemies live.
int measure_distances(int side, int x, int y);
// Distances along the axes, |dx| + |dy|, from (x, y); returns how many
// enemies live.
int measure_axis_distances(int side, int x, int y);
// The slot with the smallest measured distance below FAR_AWAY, the lower
// slot on ties; -1 when there is none.
int nearest_measured_enemy(int side);
