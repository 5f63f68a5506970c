#pragma once

// True when the pixel of display[side] at playfield (x, y) holds a hazard
// colour; points outside the playfield never do.
bool hazard_pixel(int side, int x, int y);
// The side whose playfield shows a hazard colour under the ship, or -1.
int player_hit_test();

// The rectangle of display[side], in playfield pixels and inclusive, that
// holds every point the hit test reads there for the ship where it is now.
struct PixelArea {
    int left, top, right, bottom;
};
PixelArea hit_test_area(int side);
