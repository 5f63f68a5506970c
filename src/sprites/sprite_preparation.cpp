/*
 * Calls each preparation step declared in the header once, in start-up order, filling the global
 * sprite sets.
 */
#include "sprites/sprite_preparation.h"

void prepare_sprite_sets()
{
    prepare_small_enemies();
    prepare_large_enemies();
    prepare_platform_tiles();
    prepare_shots_and_flames();
    prepare_player_ship();
    prepare_shockwaves();
    prepare_large_shockwaves();
    prepare_thick_shockwaves();
    prepare_large_thick_shockwaves();
    prepare_explosions();
    prepare_underlays();
    prepare_small_spin();
    prepare_green_rings();
    prepare_flowers();
    prepare_glass_bullets();
}
