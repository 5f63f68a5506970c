#pragma once

// Each step loads, draws and cuts one group of sets; a missing sheet ends the
// program naming the file.
void prepare_small_enemies();
void prepare_large_enemies();
void prepare_platform_tiles();
void prepare_shots_and_flames();
void prepare_player_ship();
void prepare_shockwaves();
void prepare_large_shockwaves();
void prepare_thick_shockwaves();
void prepare_large_thick_shockwaves();
void prepare_explosions();
void prepare_underlays();
void prepare_small_spin();
void prepare_green_rings();
void prepare_flowers();
void prepare_glass_bullets();

// Every step above in the order the start-up runs them, which also decides
// which missing sheet is reported first. Needs the trigonometry tables.
void prepare_sprite_sets();
