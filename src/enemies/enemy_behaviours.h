#pragma once

// One routine per behaviour class, each run once per tick for every live
// enemy of its class. Each moves the enemy itself and may remove it.

// Darts, swoopers, flappers, twin flappers and the flapper gunner fly their
// routes.
void run_route_follower(int side, int slot);
// Divers keep the speed they were made with.
void run_drifter(int side, int slot);
// The large enemies that cross the playfield firing their gun patterns.
void run_cruiser(int side, int slot);
// Drops in, opens, aims, fires its beam and sinks away.
void run_beamer(int side, int slot);
// Descend, hover firing their pattern, climb out.
void run_gunship(int side, int slot);
