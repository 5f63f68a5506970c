#include "game/prepare_graphics.h"

#include "core/data_files.h"
#include "core/fatal_error.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "display/splash_pictures.h"
#include "sprites/sprite_preparation.h"

DATAFILE* game_data;

namespace {

bool prepared;

// What the menus and the frame need to draw text.
void prepare_palettes_display_and_font()
{
    build_palettes();
    create_display();
    game_data = load_datafile(GFX_DATAFILE);
    if (!game_data || game_data[0].type != DAT_FONT)
        fatal_error_boxes({"Error: Couldn't find data.dat! \n", "\n\r"});
    font = static_cast<FONT*>(game_data[0].dat);
}

} // namespace

void prepare_graphics()
{
    prepare_palettes_display_and_font();
    show_splash();
    prepare_sprite_sets();
    prepared = true;
}

void prepare_graphics_headless()
{
    prepare_palettes_display_and_font();
    prepare_sprite_sets();
    prepared = true;
}

bool graphics_prepared()
{
    return prepared;
}
