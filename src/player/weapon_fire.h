#pragma once

// How each weapon kind fires, for its row in the kinds table; the weapons
// call them through that row once they know they may fire.

// The primary weapon, into the ship's own playfield.
void fire_twin_cannon(int power);
void hold_beam(int power);
void fire_ring_gun(int power);
void fire_aimed_and_twin_shots(int power);
// The twin cannon's every tick: its angled pairs, fired on the ticks after
// each twin shot as its delay runs down, more pairs the more power.
void fire_side_shots();

// The secondary weapon, into `side`.
void fire_heavy_shot(int side, int power);
void fire_lightning(int side, int power);
void fire_bomb(int side, int power);
void fire_stream(int side, int power);
