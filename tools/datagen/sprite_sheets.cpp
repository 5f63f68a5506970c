/*
 * Writes each sprite sheet into the gfx directory in turn, one file per writer, ending with the
 * underlays.
 */
#include "sprite_sheets.h"

void write_sprite_sheets(const std::string& gfx_directory)
{
    write_player_sheet(gfx_directory);
    write_platform_sheet(gfx_directory);
    write_small_enemy_sheet(gfx_directory);
    write_large_enemy_sheet(gfx_directory);
    write_little_sheet(gfx_directory);
    write_explosion_sheet(gfx_directory);
    write_small_sheet(gfx_directory);
    write_underlays(gfx_directory);
}
