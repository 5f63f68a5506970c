#pragma once

#include "enemies/enemies.h"

// The sound and the clouds of an ordinary enemy's explosion, at its
// position in its playfield: the one its row names. The bosses run their
// own deaths.

// The small fighters: darts, swoopers and divers.
void explode_fighter(int side, const Enemy& e);
void explode_pinwheel(int side, const Enemy& e);
void explode_scatter_gunship(int side, const Enemy& e);
void explode_beamer(int side, const Enemy& e);
void explode_twin_gunship(int side, const Enemy& e);
void explode_pod(int side, const Enemy& e);
void explode_big_pod(int side, const Enemy& e);
void explode_crossfire(int side, const Enemy& e);
void explode_heavy_gunship(int side, const Enemy& e);
void explode_flapper(int side, const Enemy& e);
void explode_trident(int side, const Enemy& e);
void explode_starburst(int side, const Enemy& e);
void explode_quad_gun(int side, const Enemy& e);
void explode_scatterer(int side, const Enemy& e);
void explode_curler(int side, const Enemy& e);
void explode_twin_flapper(int side, const Enemy& e);
void explode_flapper_gunner(int side, const Enemy& e);
void explode_rotor(int side, const Enemy& e);
// In the colours of its pattern.
void explode_mine(int side, const Enemy& e);
void explode_escort(int side, const Enemy& e);
