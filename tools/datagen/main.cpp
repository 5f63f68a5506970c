// Writes every data file the game reads, from our own drawing and synthesis
// code, into the run directory, the glyph sheet that the font is packed
// from, and the game's icons into an icon theme folder.
#include "font_sheet.h"
#include "icon_art.h"
#include "indexed_image.h"
#include "sound_files.h"
#include "splash_art.h"
#include "sprite_sheets.h"

#include "core/data_files.h"

#include <allegro.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUN_DIRECTORY FONT_SHEET ICON_THEME_DIRECTORY WINDOW_ICON_SOURCE\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "datagen: the library did not start\n");
        return 1;
    }
    set_color_depth(8);

    const std::string gfx = std::string(argv[1]) + "/" + GFX_DIRECTORY;
    make_directories(gfx.c_str());
    write_splash_pictures(gfx.c_str());
    write_sprite_sheets(gfx);
    write_font_sheet(argv[2]);
    write_sound_files(argv[1]);
    write_icons(argv[3]);
    write_window_icon_source(argv[4]);
    return 0;
}
