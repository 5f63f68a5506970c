#pragma once

// Unit steps of one tick's movement: a full step on one axis, about 1/sqrt(2)
// of it on each axis of a diagonal.
constexpr int STEP = 1000;
constexpr int DIAGONAL_STEP = 707;

// Playfield limits of the ship's centre.
constexpr int SHIP_MIN_X = 10000;
constexpr int SHIP_MAX_X = 315000;
constexpr int SHIP_MIN_Y = 20000;
constexpr int SHIP_MAX_Y = 468000;

constexpr int MAX_CHARGE = 800;
constexpr int EXIT_STATUS_QUIT_GAME = 301;

// Reads the keys once per tick from `control_source`; Esc ends the program.
void read_controls();
void move_and_fire(int dx, int dy, int fire, int swap, int charge_held);
void move_ship(int dx, int dy);
void start_swap();
