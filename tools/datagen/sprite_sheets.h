#pragma once

#include <allegro.h>

#include <string>

// Every picture sheet the game cuts its sprites from, drawn by our own code
// and saved in the game's palette into the gfx directory.
void write_player_sheet(const std::string& gfx_directory);
void write_platform_sheet(const std::string& gfx_directory);
void write_small_enemy_sheet(const std::string& gfx_directory);
void write_large_enemy_sheet(const std::string& gfx_directory);
void write_little_sheet(const std::string& gfx_directory);
void write_explosion_sheet(const std::string& gfx_directory);
void write_small_sheet(const std::string& gfx_directory);
void write_underlays(const std::string& gfx_directory);

// The bosses' cells of the large enemy sheet.
void draw_boss_cells(BITMAP* sheet);

void write_sprite_sheets(const std::string& gfx_directory);
