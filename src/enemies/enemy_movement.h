#pragma once

// The small operations every enemy behaviour shares.

// Adds the speeds to the position, x first.
void move_enemy(int side, int slot);
// Brakes (or speeds up) both speeds to permille thousandths, truncating.
void scale_speed(int side, int slot, int permille);
// Turns the heading towards (tx, ty) by `step`, but changes its turning
// direction at most once every 20 ticks.
void steer_towards(int side, int slot, int tx, int ty, int step);
// Direction 0..1023 from the enemy's centre to the ship's.
int angle_to_player(int side, int slot);
// A direction 0..1023 from (x, y) towards (tx, ty).
int angle_between(int x, int y, int tx, int ty);
