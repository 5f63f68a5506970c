#pragma once

#include "enemies/enemies.h"
#include "sprites/flower_frames.h"

// The trident, starburst, quad gun, scatterer and curler: cruisers that
// turn like flowers through their prepared frames as they fire.

// The frame of its turn it shows.
auto& flower_frame(EnemyRecord auto& e)
{
    return e.angle;
}

// Where its guns point: the trident's and starburst's turn, the quad gun's
// keep the angle it was made with.
auto& flower_gun_angle(EnemyRecord auto& e)
{
    return e.aux1;
}

void start_flower(Enemy& e);
// The next frame of its set, round to the first again.
void turn_flower(Enemy& e, FlowerSet set);
// The trident's and starburst's guns turn opposite ways in the two
// playfields.
void turn_guns_by_side(int side, Enemy& e);
